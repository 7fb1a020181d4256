#pragma once

#include <optional>

#include "engine/canvas/Graphic.h"
#include "engine/text/TextBlock.h"

// Rich text on the canvas, wrapped and shrunk to its rectangle. It takes no hits unless told to.
class Text final : public Graphic, public TextBlock {
public:
    Text();
    static void Describe(Schema<Text>& schema);

    // The id of the link at a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    // Whether it sticks out of its rectangle even at its smallest.
    bool Overflows() const { return LaidOut(Owner().LocalRect()).overflows; }

    Vec2 PreferredSize(float width) const override;
    void Draw(DrawList& list, const Paint& paint) const override;
    void Check(ContentCheck& check) const override;
    void OnAnimated() override { ContentChanged(); }

private:
    void OnCreate() override;
    void TextChanged() override { ContentChanged(); }

    void LanguageChanged() { Retranslate(); }
};
