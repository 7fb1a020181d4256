/*
 * Gives a figure the sprite set of its townsperson and changes it whenever the townsperson reports
 * a new skin. Init picks the first look and subscribes; the subscription lasts until the component
 * is destroyed.
 */
#include "world/skins/NPCSkinBehaviour.h"

#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Object.h"

void NPCSkinBehaviour::Init(GameNPC& newNpc, Object& visual) {
    npc = &newNpc;
    SpriteLibrary* library = visual.Get<SpriteLibrary>();
    // A figure without a library gets one, so there is always a place to put the sprite set.
    if (!library) library = &visual.Add<SpriteLibrary>();
    spriteLibrary = library;
    GameSkin* skin = npc->UseSkin ? npc->EquippedSkin() : nullptr;
    library->SetSpriteSet(skin ? skin->SpriteLibraryAsset : npc->VisualSpriteLibraryAsset);
    // Taken off before it is added, so a second Init for the same townsperson does not leave two
    // handlers.
    npc->OnNPCSkinChanged.Unsubscribe(this, &NPCSkinBehaviour::SkinChanged);
    npc->OnNPCSkinChanged.Subscribe(this, &NPCSkinBehaviour::SkinChanged);
}

void NPCSkinBehaviour::OnDestroy() {
    // The townsperson may outlive the figure and must not call a component that is gone.
    if (npc) npc->OnNPCSkinChanged.Unsubscribe(this, &NPCSkinBehaviour::SkinChanged);
}

void NPCSkinBehaviour::SkinChanged(GameSkin& skin) {
    if (SpriteLibrary* library = spriteLibrary) library->SetSpriteSet(skin.SpriteLibraryAsset);
}
