#pragma once

#include "core/faders/TransitionVisual.h"

// Closes the loading screen by shrinking its object, the picture of an opening, to nothing.
class ScreenFader final : public TransitionVisual {
public:
    static void Describe(Schema<ScreenFader>& schema);

private:
    void OnStart() override { Owner().SetLocalScale({size, size, 0}); }
    Tween Close(float duration) override;
    Tween Open(float duration) override;

    float size = 5;  // Its scale when open.
};
