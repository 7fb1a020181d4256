#pragma once

#include "engine/scene/Component.h"

class GameBreakPoint;

// A place in the town where room characters rest. It becomes free a little while after its area opens.
class BreakPoint final : public Component {
public:
    static void Describe(Schema<BreakPoint>& schema);

    void Init(GameBreakPoint& breakPoint);

    GameBreakPoint* Definition() const { return definition; }

private:
    Routine Open();

    GameBreakPoint* definition = nullptr;
};
