#pragma once

#include "engine/scene/Component.h"
#include "launch/IEssentialListener.h"

// Starts the room scene once the game has booted: the tutorials, the room of the block that was entered, and the
// room's display.
class RoomController final : public Component, public IEssentialListener {
public:
    void OnEssentialInitalized() override;

private:
    void OnStart() override;
};
