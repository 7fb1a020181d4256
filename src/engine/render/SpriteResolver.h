#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class SpriteLibrary;
class SpriteRenderer;

// Picks the sprite of its object's SpriteRenderer, or of its Image on the canvas, from the nearest SpriteLibrary. A
// label that the set lacks shows nothing; without a set the picture keeps its sprite. Animations key `category` and
// `label`.
class SpriteResolver final : public Component {
public:
    static void Describe(Schema<SpriteResolver>& schema);
    void Check(ContentCheck& check) const override;

    const std::string& Category() const { return category; }
    const std::string& Label() const { return label; }
    void Select(std::string_view newCategory, std::string_view newLabel);
    void SetLabel(const std::string& newLabel) { Select(category, newLabel); }
    // Looks for the library and the sprite again.
    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void OnAnimated() override;
    void Resolve();

    std::string category, label;

    std::string shownCategory, shownLabel;
    Handle<SpriteLibrary> library;
    Handle<SpriteRenderer> renderer;
    Handle<Image> image;
};
