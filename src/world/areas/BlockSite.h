#pragma once

#include "engine/scene/Component.h"

class GameBlock;
class SpriteRenderer;
struct GameAreaBlockSite;

// The marked plot of a block that is not owned yet. It goes when the block is bought.
class BlockSite final : public Component {
public:
    static void Describe(Schema<BlockSite>& schema);

    void Init(const GameAreaBlockSite& site);

    const GameAreaBlockSite* Site() const { return areaBlockSite; }

    Handle<SpriteRenderer> spriteRenderer;

private:
    void OnDestroy() override;
    void BlockAdded();

    const GameAreaBlockSite* areaBlockSite = nullptr;
    Handle<GameBlock> target;  // The row may go before the plot does; the block does not.
};
