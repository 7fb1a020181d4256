#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

// A text in the world. Its rectangle is in world units; its font size, like a sprite, in hundredths of one.
class WorldText final : public Renderer, public TextBlock {
public:
    static void Describe(Schema<WorldText>& schema);

    void Check(ContentCheck& check) const override;
    void Draw(DrawList& list) const override;

    Color color = defaultColor;

private:
    void OnCreate() override;
    Rect LocalBounds() const override;

    Rect RectInFontUnits() const;
    void LanguageChanged() { Retranslate(); }
};
