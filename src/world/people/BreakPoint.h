#pragma once

#include "engine/scene/Component.h"

class GameBreakPoint;

// A place in the town where room characters rest.
class BreakPoint final : public Component {
public:
    static void Describe(Schema<BreakPoint>& schema);

    void Init(GameBreakPoint& breakPoint);

    GameBreakPoint* Definition() const { return definition; }

private:
    GameBreakPoint* definition = nullptr;
};
