#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class Text;
class TextBlock;
class WorldText;

// Types a text out letter by letter, from nothing, at so many characters a second. Its length counts what the text
// holds, tags included, as UTF-16 does; an empty text is done at once.
void TypeText(Tracked& owner, TextBlock& text, float secondsPerCharacter);

// A speech bubble on the canvas that code gives its words: the tutorial's pointers and the rules of the mini-games.
// It types them anew each time it shows.
class TutorialUIBubble final : public Component {
public:
    static constexpr float secondsPerCharacter = 0.05f;

    static void Describe(Schema<TutorialUIBubble>& schema);

    // Translates the term and types it.
    void Show(std::string_view messageTerm);

private:
    void OnEnable() override;

    Handle<Text> text;
    bool shown = false;
};

// A speech bubble standing at a place in the town with words of its own, typed each time it shows.
class TutorialWorldUIBubble final : public Component {
public:
    static constexpr float secondsPerCharacter = 0.1f;

    static void Describe(Schema<TutorialWorldUIBubble>& schema);

private:
    void OnEnable() override;
    void OnStart() override;

    std::string messageTerm;
    Handle<WorldText> text;
    Vec3 position;
    bool useTyping = true;
};
