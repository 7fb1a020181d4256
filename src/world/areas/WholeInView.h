#pragma once

#include "engine/scene/Component.h"

class Camera;

// A sign in the town that is drawn only while the whole of it lies in the main camera's view: the edge of the screen
// never cuts a word of it, where a stray letter or half a name would be all the player saw. While it is not drawn it
// takes no taps either. What it measures is every renderer beneath it whose object is active.
class WholeInView final : public Component {
public:
    static void Describe(Schema<WholeInView>& schema);

    bool Shown() const { return shown; }

    // Room kept between the sign and the edge of the view, in world units.
    float margin = 0.1f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // The view moves after the frame's late updates: a sign that reached the edge in this frame goes before it is
    // drawn.
    void Refresh();

    Handle<Camera> camera;
    bool shown = true;
};
