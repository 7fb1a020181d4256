#pragma once

#include "engine/scene/Component.h"

// Frames shown in turn on a picture of its object. The town starts and stops them; the interface's frame animations
// are the players.
class FramePlayer : public Component {
public:
    virtual void Play() = 0;
    // Shows the idle frame.
    virtual void Stop() = 0;
};
