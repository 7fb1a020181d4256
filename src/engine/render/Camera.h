#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

class DrawList;
class Renderer;
class Texture;

// Looks straight at the world, from its object's x and y. Screen points are pixels from the bottom left.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    // The enabled camera that draws to the screen first, or null.
    static Camera* Main();
    // The enabled cameras, from the least depth to the greatest.
    static std::vector<Camera*> All();
    static bool AnySees(const Renderer& renderer);
    // What the enabled cameras see, in the world.
    static std::vector<Rect> Views();

    // Its part of the screen.
    Rect Viewport() const;
    // Width over height.
    float Aspect() const;
    // What it sees of the world.
    Rect View() const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    bool Sees(const Renderer& renderer) const;

    // Adds its background and what it sees to a list, fitted to a rectangle of pixels and within the list's clip.
    void Draw(DrawList& list, const Rect& pixels) const;
    // Draws what it sees into a new texture, now, whether or not it is enabled.
    std::shared_ptr<Texture> Capture(int width, int height) const;

    // Half the height of what it sees, in world units.
    float size = 4.5f;
    LayerMask layers = LayerMask::Everything();
    // Transparent lets what was drawn earlier show through.
    Color background = Color::Black();
    // Greater is drawn later.
    int depth = 0;
    // Off for a camera that something else draws, such as a view in a popup.
    bool drawsToScreen = true;
    // Off for a scene of its own that the town's night should not reach.
    bool lit = true;
    // In screen pixels; the whole screen if not set.
    std::optional<Rect> viewport;

    // Raised late in each frame in which what it sees has moved or changed size.
    Event<> OnMoved;

    // For the engine.
    static void ReportMoves();

private:
    void OnEnable() override;
    void OnDisable() override;
    Rect ViewFor(const Rect& pixels) const;

    Rect reportedView;
};
