#include "services/capture/Capture.h"

#include <algorithm>

#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

void Capture::Describe(Schema<Capture>& schema) {
    schema.Required("cam", &Capture::cam);
}

void Capture::OnStart() {
    cam->SetEnabled(false);
}

void Capture::Pick() {
    const Camera* main = Camera::Main();
    if (main) {
        cam->Owner().SetPosition(main->Owner().Position());
        // A window wider than the picture would lose its sides, and cut what stands whole at its edge: the picture
        // then reaches as far sideways as the window, and further up and down.
        const float picture = static_cast<float>(width) / height;
        cam->size = main->size * std::max(1.0f, main->Aspect() / picture);
        cam->background = main->background;
        cam->layers = main->layers;
    }
    texture = cam->Capture(width, height);
}
