#pragma once

#include <limits>

#include "engine/canvas/CanvasElement.h"

class DrawList;
class Material;
struct Paint;

// Base of whatever a canvas draws. Parents are drawn before their children, and siblings in order.
class Graphic : public CanvasElement {
public:
    static constexpr float anyWidth = std::numeric_limits<float>::infinity();

    static void Describe(Schema<Graphic>& schema);
    ~Graphic() override;

    // The size it needs, in canvas pixels, when it may be at most that wide.
    virtual Vec2 PreferredSize(float /*width*/) const { return Owner().Size(); }
    // Changes whenever the preferred size may have.
    std::uint32_t ContentStamp() const { return contentStamp; }

    // This graphic's own copy of `material`, made on first use, and dropped when `material` changes.
    Material& OwnMaterial();
    // What it is drawn with: the copy, if it has one.
    const Material* ActiveMaterial() const;

    // For the engine: adds its quads under its object's world matrix. The paint is its colour and material with the
    // fading and greying from above worked in.
    virtual void Draw(DrawList& list, const Paint& paint) const = 0;

    Color color;
    // Shared with everything else that uses it; null is plain.
    Material* material = nullptr;
    // Whether its rectangle stops the pointer, however transparent it is.
    bool takesHits = true;

protected:
    Graphic();

    // Tells layouts that the preferred size may be another.
    void ContentChanged() { ++contentStamp; }
    // Whether nothing of a rectangle in the object's space would show.
    bool IsClippedAway(const DrawList& list, const Rect& local) const;

private:
    std::unique_ptr<Material> ownMaterial;
    const Material* ownMaterialSource = nullptr;
    std::uint32_t contentStamp = 0;
};
