#include "services/capture/Capture.h"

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
        cam->size = main->size;
        cam->background = main->background;
        cam->layers = main->layers;
    }
    texture = cam->Capture(width, height);
}
