#pragma once

#include <string>

#include "engine/text/IShowsText.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

class DrawList;
struct Affine;
struct Paint;
template <class T>
class Schema;

// What a Text on the canvas and a WorldText have in common: the words and their look.
class TextBlock : public IShowsText, public TextStyle {
public:
    static constexpr Color defaultColor = Color::Rgb(0x5a3232);

    static void Describe(Schema<TextBlock>& schema);

    // What it shows, tags included.
    const std::string& GetText() const { return text; }
    // Shows this as it is: a number, or something already translated.
    void SetText(std::string markup);
    // Shows a term's text, and follows changes of the language.
    void SetTerm(std::string newTerm, Placeholders newPlaceholders = {});
    std::string ShownText() const override { return Parsed().plain; }
    // The number of characters without the tags.
    int CharacterCount() const { return static_cast<int>(Parsed().characters.size()); }

    // The width of the outline, in the units of `size`.
    float outline = 0;
    Color outlineColor = defaultColor;
    // Only this many characters are drawn, each in its final place. Negative: all.
    int visibleCharacters = -1;

protected:
    virtual void TextChanged() {}

    void Retranslate();
    void CheckTerm(const ContentCheck& check) const { Localization::CheckTerm(check, "term", term); }
    const RichText& Parsed() const;
    const TextLayout& LaidOut(const Rect& rect) const;
    void DrawGlyphs(DrawList& list, const Affine& transform, const Rect& rect, const Paint& paint) const;

private:
    void Show(std::string markup);

    std::string text;
    std::string term;
    Placeholders placeholders;

    // Animations write the fields directly, so what is derived from them remembers its inputs.
    mutable std::string parsedText;
    mutable RichText parsed;
    mutable bool isLaidOut = false;
    mutable TextStyle laidOutStyle;
    mutable Rect laidOutRect;
    mutable TextLayout layout;
};
