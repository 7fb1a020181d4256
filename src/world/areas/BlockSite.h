#pragma once

#include "engine/scene/Component.h"

struct GameAreaBlockSite;

// The marked plot of a block that is not owned yet.
class BlockSite final : public Component {
public:
    static void Describe(Schema<BlockSite>& schema);

    void Init(const GameAreaBlockSite& site);

    const GameAreaBlockSite* Site() const { return site; }

private:
    const GameAreaBlockSite* site = nullptr;
};
