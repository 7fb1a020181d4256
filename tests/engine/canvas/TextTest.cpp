/*
 * Covers text from its markup to its placing on lines: tags parsed into a look for each character,
 * links found under a point, terms translated into the current language, and wrapping that avoids
 * a lone last letter. The parsing test needs no engine. The others use a fixture that adds one
 * term in English and Korean, so that a change of language can be seen in the shown text.
 */
#include "engine/canvas/Text.h"
#include "engine/platform/Desktop.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// Turns canvas pixels into screen pixels, as LinkAt is asked about a point on the screen.
constexpr float scale = 1280.0f / 1920;

TEST(RichTextTest, TagsGiveEachCharacterItsLookAndUnknownOnesAreText) {
    const RichText text(
        R"(a<color=#ff0000>b<size=80%>c</size></color><scale=0.5>d</scale><size=30><link="shop">e</link></size><b>f)");
    EXPECT_EQ(text.plain, "abcde<b>f");
    // Five letters, then the three characters of the unknown tag and the f after it.
    ASSERT_EQ(text.characters.size(), 9u);
    const auto& c = text.characters;
    EXPECT_FALSE(c[0].color);
    EXPECT_EQ(c[1].color, Color::Rgb(0xff0000));
    EXPECT_EQ(c[2].color, Color::Rgb(0xff0000));
    // The colour and the size are nested here, and the inner tag leaves the outer one in force.
    EXPECT_FLOAT_EQ(c[2].scale, 0.8f) << "a share of the size";
    EXPECT_FLOAT_EQ(c[3].scale, 0.5f);
    EXPECT_FALSE(c[4].color) << "closed";
    EXPECT_FLOAT_EQ(c[4].size, 30);
    // The number is an index into the list of links, and -1 marks a character outside them.
    EXPECT_EQ(c[4].link, 0);
    EXPECT_THAT(text.links, ElementsAre("shop"));
    EXPECT_EQ(c[5].code, U'<');
    EXPECT_EQ(c[8].link, -1);

    const RichText korean("안녕 <color=#00ff00>양</color>");
    EXPECT_EQ(korean.plain, "안녕 양");
    // Counted in characters, not bytes: in UTF-8 each of these syllables takes three.
    ASSERT_EQ(korean.characters.size(), 4u);
    EXPECT_EQ(korean.characters[3].code, U'양');
}

class TextTest : public EngineTest {
protected:
    TextTest() {
        AddContent("Text/en/test.json", R"({ "class": "TextTable", "terms": { "Test/Hello": "Hello, {NAME}!" } })");
        AddContent("Text/ko/test.json",
                   R"({ "class": "TextTable", "terms": { "Test/Hello": "{NAME}님, 안녕하세요!" } })");
    }
};

TEST_F(TextTest, ALinkIsFoundUnderThePointerAndOnlyThere) {
    Object& canvas = Spawn(R"({ "Canvas": {}, "children": [ { "name": "Line", "anchor": "bottom-left",
        "size": [1000, 100], "Text": { "size": 50, "align": "Left",
        "text": "<link=\"rules\">Rules</link> and <link=\"help\">help</link>" } } ] })");
    Frames();
    const Text& text = canvas.Find("Line")->Require<Text>();
    // The box is 100 high from the bottom of the screen and the text is centred in it, so y = 50
    // goes through the letters.
    EXPECT_EQ(text.LinkAt(Vec2(20, 50) * scale), "rules");
    EXPECT_EQ(text.LinkAt(Vec2(170, 50) * scale), std::nullopt) << "between the links";
    EXPECT_EQ(text.LinkAt(Vec2(300, 50) * scale), "help");
    EXPECT_EQ(text.LinkAt(Vec2(20, 95) * scale), std::nullopt) << "above the line";
    EXPECT_EQ(text.LinkAt(Vec2(900, 50) * scale), std::nullopt) << "past its end";
}

TEST_F(TextTest, ANewGameSpeaksTheSystemsLanguageOrElseEnglish) {
    // A language whose file comes before English's by its name.
    AddContent("Text/de.json", R"({ "class": "Language", "name": "German" })");
    const std::pair<const char*, const char*> cases[] = {{"de", "German"}, {"ko", "Korean"}, {"fr", "English"}};
    // French has no language file. German would be the first by name, so a fallback to the first
    // file would fail the last case.
    for (const auto& [system, spoken] : cases) {
        Desktop::Simulated().language = system;
        // Comes after the system's language is set, so that the choice is made anew from it.
        Localization::Reset();
        EXPECT_EQ(Localization::CurrentLanguage(), spoken) << system;
    }
}

TEST_F(TextTest, ATermFollowsTheLanguageWhichTellsWhenItChanges) {
    Object& canvas = Spawn(R"({ "Canvas": {}, "children": [ { "name": "Greeting", "Text": {} } ] })");
    Text& text = canvas.Find("Greeting")->Require<Text>();
    text.SetTerm("Test/Hello", {{"NAME", "Pip"}});
    Localization::SetLanguage("English");
    EXPECT_EQ(text.ShownText(), "Hello, Pip!");

    int changes = 0;
    Localization::OnLanguageChanged.Subscribe(&canvas, [&] { ++changes; });
    Localization::SetLanguage("Korean");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    // The text was given its term and name once, and follows the change without being set again.
    // The name also moves to where the Korean wording has it.
    EXPECT_EQ(text.ShownText(), "Pip님, 안녕하세요!");
    // No arguments are passed, so the placeholder stays, and the current language is not changed
    // by asking.
    EXPECT_EQ(Localization::TranslateInto("English", "Test/Hello"), "Hello, {NAME}!");

    Localization::SetLanguage("Klingon");
    Localization::SetLanguage("Korean");
    EXPECT_EQ(changes, 1) << "neither an unknown language nor the same one is a change";
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");

    // A term that is missing is shown as its own key and reported as an error, which is taken here
    // together with the check.
    EXPECT_EQ(Localization::Translate("Test/Nothing"), "Test/Nothing");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Test/Nothing")));
    EXPECT_EQ(Localization::Translate(""), "");
}

TEST_F(TextTest, AWrappedTextShrinksALittleRatherThanLeaveALetterAloneOnItsLastLine) {
    const TextStyle style{.size = 30};
    // Two characters are on the same line when their pens have the same height.
    const auto lineOf = [](const TextLayout& layout, std::size_t character) { return layout.places[character].pen.y; };
    // Just too narrow for the whole line at full size: the "s" would go down alone.
    const RichText stray("780 hearts every 10 s");
    // A width of 0 measures the text unwrapped; 3% less than that is just too little.
    const float width = TextLayout::Measure(stray, style, 0).x * 0.97f;
    const TextLayout shrunk(stray, style, {Vec2(0), Vec2(width, 200)});
    // Character 20 is the final "s".
    EXPECT_EQ(lineOf(shrunk, 20), lineOf(shrunk, 0)) << "taken back onto the line";
    EXPECT_LT(shrunk.places[0].size, 30.0f);
    // The size may fall to 0.84 of the full one, here 25.2, with a little room for rounding.
    EXPECT_GE(shrunk.places[0].size, 30.0f * 0.84f - 0.01f);

    // Far too narrow to take it back by shrinking a little, and a last line of a whole word: both stay as they are.
    const TextLayout kept(stray, style, {Vec2(0), Vec2(width * 0.8f, 200)});
    EXPECT_FLOAT_EQ(kept.places[0].size, 30.0f);
    EXPECT_NE(lineOf(kept, 20), lineOf(kept, 0));
    const RichText word("780 hearts every ten seconds");
    // As narrow in proportion as the first case, so the difference in outcome comes from the
    // longer last word.
    const TextLayout wrapped(word, style, {Vec2(0), Vec2(TextLayout::Measure(word, style, 0).x * 0.97f, 200)});
    EXPECT_FLOAT_EQ(wrapped.places[0].size, 30.0f);
}

}  // namespace
