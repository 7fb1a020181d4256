#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "world/people/WorldNPCManager.h"

class GameBlock;

// The way into a block's room: the walk out and the camera that follows it, then the room scene. It also announces
// the room when the block it waits for is built during play.
class BlockRoomBehaviour final : public Component {
public:
    void Init(GameBlock& block);

private:
    void OnDestroy() override;
    void Unsubscribe();
    void BlockBuilded(GameBlock& built, bool isSkipBuild);
    void BlockRoomEnter();
    Routine IBlockRoomEnter();

    GameBlock* block = nullptr;
    GameBlock* requirementBlock = nullptr;  // What it subscribed to.
};

// The block's owned room characters, which go out to rest at the town's break points.
class BlockRoomCharacterBehaviour final : public Component {
public:
    void Init(GameBlock& block);

    // The owned characters, in the order in which they were handed to the townspeople's manager.
    const std::vector<WorldNPCManager::RoomWorldNPCData>& HasRoomCharacters() const { return hasRoomCharacters; }

private:
    GameBlock* block = nullptr;
    std::vector<WorldNPCManager::RoomWorldNPCData> hasRoomCharacters;
};

// Marks a block's room and a scene that builds rooms; neither does anything.
class BlockRoom final : public Component {};
class SceneCreateRoom final : public Component {};
