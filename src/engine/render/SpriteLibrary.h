#pragma once

#include "engine/scene/Component.h"

class SpriteSet;

// Gives the SpriteResolvers on its object and below it their sprite set.
class SpriteLibrary final : public Component {
public:
    static void Describe(Schema<SpriteLibrary>& schema);

    explicit SpriteLibrary(SpriteSet* spriteSet = nullptr) : spriteSet(spriteSet) {}

    SpriteSet* GetSpriteSet() const { return spriteSet; }
    // The new look shows at once.
    void SetSpriteSet(SpriteSet* newSet);

private:
    void OnCreate() override { Refresh(); }
    void OnAnimated() override { Refresh(); }
    void Refresh();

    SpriteSet* spriteSet;
};
