#pragma once

#include "engine/scene/Component.h"

class GameNPC;
class GameSkin;
class SpriteLibrary;

// The look of a townsperson's figure: its equipped skin, or its own look when it wears none. A newly equipped skin
// shows at once on every figure of that townsperson.
class NPCSkinBehaviour final : public Component {
public:
    void Init(GameNPC& npc, Object& visual);

    SpriteLibrary* Library() const { return spriteLibrary; }

private:
    void OnDestroy() override;
    void SkinChanged(GameSkin& skin);

    GameNPC* npc = nullptr;
    Handle<SpriteLibrary> spriteLibrary;
};
