/*
 * Fills speech bubbles with translated words and reveals them by raising the text's count of
 * visible characters over time. Both bubbles set the text first and then call TypeText, which
 * measures what the text holds at that moment. The canvas bubble waits for Show to give it a term,
 * while the world bubble carries its own and starts when enabled.
 */
#include "tutorial/bubbles/TutorialUIBubble.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/WorldText.h"

namespace {

// Code units of UTF-16: one for each character below U+10000, two above.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing, so each character counts once, at its lead
        // byte. A one-byte letter, a three-byte sign and a four-byte one give 1 + 1 + 2 = 4.
        if ((byte & 0xc0) == 0x80) continue;
        units += byte >= 0xf0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void TypeText(Tracked& owner, TextBlock& text, float secondsPerCharacter) {
    // Measured after the caller has set the words: 20 units at 0.05 seconds make a tween of one
    // second.
    const int length = Utf16Length(text.GetText());
    text.visibleCharacters = 0;
    // Each typing starts afresh; one begun earlier is not stopped, and the later one wins as it runs after it.
    Tweens::Value(&owner, 0.0f, static_cast<float>(length), static_cast<float>(length) * secondsPerCharacter,
                  [&text](float shown) { text.visibleCharacters = static_cast<int>(shown); })
        .Ease(Ease::Linear);
}

void TutorialUIBubble::Describe(Schema<TutorialUIBubble>& schema) {
    schema.Required("text", &TutorialUIBubble::text);
}

void TutorialUIBubble::Show(std::string_view messageTerm) {
    text->SetText(Localization::Translate(messageTerm));
    TypeText(*text, *text, secondsPerCharacter);
    shown = true;
}

void TutorialUIBubble::OnEnable() {
    // Enabled before its first Show, the bubble leaves the text alone; afterwards it replays the
    // words without translating them again.
    if (shown) TypeText(*text, *text, secondsPerCharacter);
}

void TutorialWorldUIBubble::Describe(Schema<TutorialWorldUIBubble>& schema) {
    schema.Required("messageTerm", &TutorialWorldUIBubble::messageTerm);
    schema.Required("text", &TutorialWorldUIBubble::text);
    schema.Field("position", &TutorialWorldUIBubble::position);
    schema.Field("useTyping", &TutorialWorldUIBubble::useTyping);
}

void TutorialWorldUIBubble::OnEnable() {
    text->SetText(Localization::Translate(messageTerm));
    if (useTyping) {
        TypeText(*text, *text, secondsPerCharacter);
    } else {
        text->visibleCharacters = -1;
    }
}

void TutorialWorldUIBubble::OnStart() {
    Owner().SetPosition(position);
}
