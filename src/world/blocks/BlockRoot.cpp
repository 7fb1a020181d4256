#include "world/blocks/BlockRoot.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "engine/assets/Schema.h"

void BlockRoot::Describe(Schema<BlockRoot>&) {}

void BlockRoot::Init(GameBlock& newBlock, bool isSkipBuild) {
    block = &newBlock;
    block->Builded(isSkipBuild);
}
