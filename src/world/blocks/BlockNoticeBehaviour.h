#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class GameBlock;
class Template;

// Asks the interface for a bouncing marker over a built block whose definition wants one.
class BlockNoticeBehaviour final : public Component {
public:
    // The marker's template, the block it follows, and the offset above it.
    static inline Event<Template&, Object&, Vec3> OnBlockNoticeInited;

    void Init(GameBlock& block, Template* test);
};
