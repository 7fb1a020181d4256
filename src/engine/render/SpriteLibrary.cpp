/*
 * Passes a change of set on by having the resolvers below search again, so one under a nearer
 * library still ends up with that library's set.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/assets/Schema.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/SpriteSet.h"

void SpriteLibrary::Describe(Schema<SpriteLibrary>& schema) {
    schema.Field("spriteSet", &SpriteLibrary::spriteSet);
}

void SpriteLibrary::SetSpriteSet(SpriteSet* newSet) {
    spriteSet = newSet;
    Refresh();
}

void SpriteLibrary::Refresh() {
    for (SpriteResolver* resolver : Owner().GetAllInChildren<SpriteResolver>(Inactive::Include)) resolver->Refresh();
}
