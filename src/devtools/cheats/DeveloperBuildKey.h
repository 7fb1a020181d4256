#pragma once

#include "engine/scene/Component.h"

// For a game started with --dev: the key B buys the cheapest block that can be bought now, as if from the block list.
class DeveloperBuildKey final : public Component {
public:
    // The block it would buy, or null.
    static class GameBlock* Cheapest();

private:
    void Update() override;
};
