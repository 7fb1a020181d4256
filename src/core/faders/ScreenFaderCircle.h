#pragma once

#include "core/faders/TransitionVisual.h"

// Closes the loading screen like an iris, through "_CircleSize" (1 open, 0 closed) of its image's material.
class ScreenFaderCircle final : public TransitionVisual {
public:
    void Check(ContentCheck& check) const override;

private:
    void OnStart() override { SetSize(1); }
    Tween Close(float duration) override { return Resize(0, duration); }
    Tween Open(float duration) override { return Resize(1, duration); }
    Tween Resize(float to, float duration);
    void SetSize(float value);

    float size = 1;
};
