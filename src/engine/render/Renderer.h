#pragma once

#include <memory>

#include "engine/base/LiveList.h"
#include "engine/scene/Component.h"

class DrawList;
class Material;

// Which point's height decides between two things of the same sorting layer and order: the lower is in front.
enum class SortPoint { Center, Pivot };
constexpr std::string_view EnumNames(SortPoint) {
    return "Center Pivot";
}

// Base of whatever cameras draw. A subclass that overrides OnCreate, OnEnable or OnDisable calls this class's too.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);
    ~Renderer() override;

    // The box around what it draws, in the world.
    const Rect& Bounds() const;
    // Whether it is enabled and in view of an enabled camera.
    bool IsVisible() const;
    // This renderer's own copy of `material`, made on first use, and dropped when `material` changes.
    Material& OwnMaterial();
    // What it is drawn with: the copy, if it has one.
    const Material* ActiveMaterial() const;

    Color color;
    // Shared with everything else that uses it; null is plain and lit.
    Material* material = nullptr;
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    SortPoint sortPoint = SortPoint::Pivot;

    // It came into view of a camera; it left the view of the last one, or was disabled in view. Raised whether or not
    // frames are drawn.
    Event<> OnBecameVisible;
    Event<> OnBecameInvisible;

    // ---- For the engine

    static LiveList<Renderer>& Enabled();
    static void ReportVisibility();
    // Adds its quads, under its object's world matrix.
    virtual void Draw(DrawList& list) const = 0;
    // Among equals, what was created later is drawn later.
    std::uint32_t Serial() const { return serial; }
    static std::uint32_t NextSerial();

protected:
    Renderer();

    // The box around what it draws, in its object's space; empty for nothing. Asked every frame.
    virtual Rect LocalBounds() const = 0;
    // For a renderer that is not flat, or does not move with its object.
    virtual Rect MeasureBounds(const Rect& local) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetReportedVisible(bool visible);
    bool IsListened() const;

    std::unique_ptr<Material> ownMaterial;
    const Material* ownMaterialSource = nullptr;
    std::uint32_t serial = 0;
    bool reportedVisible = false;

    mutable std::uint32_t measuredStamp = ~0u;
    mutable Rect measuredLocal;
    mutable Rect bounds;
};
