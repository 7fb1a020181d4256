/*
 * Tells the type registry what rendering offers to content. Files ending in .svg and .glsl are
 * tied to the functions that load them; Material and SpriteSet are added in one call, and
 * component types such as ParticleSystem and ScreenEffect in another.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CubeRenderer.h"
#include "engine/render/GlobalLight.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/SpriteSet.h"
#include "engine/render/WorldAnchor.h"

void RegisterRenderTypes(TypeRegistry& types) {
    types.AddFileType(".svg", Sprite::Load);
    types.AddFileType(".glsl", Shader::Load);
    types.Add<Material, SpriteSet>();
    types.Add<Camera, CubeRenderer, GlobalLight, ParticleSystem, ScreenEffect, SortingGroup, SpriteLibrary,
              SpriteRenderer, SpriteResolver, WorldAnchor>();
}
