/*
 * Makes AudioSource and .ogg files, loaded by AudioClip::Load, known to the registry.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>();
    types.AddFileType(".ogg", AudioClip::Load);
}
