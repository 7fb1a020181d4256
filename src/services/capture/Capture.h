#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Camera;
class Texture;

// An off-screen camera that takes a picture of what the main camera sees.
class Capture final : public Component {
public:
    static constexpr int width = 1920;
    static constexpr int height = 1080;

    static void Describe(Schema<Capture>& schema);

    // Renders one picture, which becomes the Texture. The one before is let go.
    void Pick();
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

private:
    void OnStart() override;
    void OnDestroy() override { texture.reset(); }

    Handle<Camera> cam;
    std::shared_ptr<Texture> texture;
};
