/*
 * Checks how the two kinds of tutorial bubble reveal their text over simulated time. The fixture
 * adds the same two terms in English and Korean and starts in English; each test spawns bubbles
 * from JSON, moves time on with Wait and reads visibleCharacters. There 0 is the start of typing
 * and -1 means that no limit is set, so the text shows whole. Counts taken in mid-typing allow one
 * character either way for frame rounding.
 */
#include "engine/canvas/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/WorldText.h"
#include "support/EngineTest.h"
#include "tutorial/bubbles/TutorialUIBubble.h"

namespace {

class BubbleTest : public EngineTest {
protected:
    BubbleTest() {
        // Forty characters, and one with a tag.
        AddContent("Text/en/test.json", R"({ "class": "TextTable", "terms": {
            "Test/Forty": "Tap the salon to open its crate, please!",
            "Test/Tagged": "<color=#f2836b>Hi</color>" } })");
        AddContent("Text/ko/test.json", R"({ "class": "TextTable", "terms": {
            "Test/Forty": "살롱을 눌러 상자를 열어 주세요!",
            "Test/Tagged": "<color=#f2836b>안녕</color>" } })");
        Localization::SetLanguage("English");
    }
};

TEST_F(BubbleTest, TheInterfaceBubbleTypesTwentyCharactersASecondAndAgainEachTimeItShows) {
    Object& canvas = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [
        { "name": "Bubble", "TutorialUIBubble": { "text": "Words" },
          "children": [ { "name": "Words", "size": [600, 100], "Text": { "text": "as authored" } } ] } ] })");
    Object& bubble = *canvas.Find("Bubble");
    const Text& words = *canvas.Find("Bubble/Words")->Get<Text>();

    // Switching the object off and on is what counts as a new showing; here it happens before Show
    // has given the bubble a message.
    bubble.SetActive(false);
    bubble.SetActive(true);
    EXPECT_EQ(words.GetText(), "as authored") << "before any message, the bubble leaves its text alone";
    EXPECT_EQ(words.visibleCharacters, -1);

    bubble.Require<TutorialUIBubble>().Show("Test/Forty");
    EXPECT_EQ(words.GetText(), "Tap the salon to open its crate, please!");
    EXPECT_EQ(words.visibleCharacters, 0);
    Wait(1);
    EXPECT_NEAR(words.visibleCharacters, 20, 1);
    // Forty characters at twenty a second take 2 s; with the second already waited this makes 2.05
    // s, three frames to spare.
    Wait(1.05f);
    EXPECT_EQ(words.visibleCharacters, 40);

    bubble.SetActive(false);
    bubble.SetActive(true);
    EXPECT_EQ(words.visibleCharacters, 0) << "shown again, it types from the first letter";
    Wait(0.5f);
    EXPECT_NEAR(words.visibleCharacters, 10, 1);

    // Markup counts: the tags take their time too, and the whole text shows by the end.
    bubble.Require<TutorialUIBubble>().Show("Test/Tagged");
    // The opening tag has 15 characters, the word 2 and the closing tag 8, which makes 25.
    Wait(25 * TutorialUIBubble::secondsPerCharacter + 0.05f);
    EXPECT_GE(words.visibleCharacters, 25);
    EXPECT_EQ(words.ShownText(), "Hi");
}

TEST_F(BubbleTest, TheTownBubbleTypesItsOwnTermTenASecondOrShowsItWholeAndStandsWhereItWasPut) {
    // Unlike the interface bubble, this one needs no call to Show: it starts typing its
    // messageTerm as soon as it is spawned.
    Object& typed = Spawn(R"({ "name": "Typed", "TutorialWorldUIBubble": { "messageTerm": "Test/Forty",
        "text": "Words", "position": [3, 4, 0] }, "children": [ { "name": "Words", "WorldText": {} } ] })");
    const WorldText& words = *typed.Find("Words")->Get<WorldText>();
    EXPECT_EQ(words.GetText(), "Tap the salon to open its crate, please!");
    EXPECT_EQ(words.visibleCharacters, 0);
    Wait(2);
    EXPECT_NEAR(words.visibleCharacters, 20, 1);
    // Forty characters at ten a second take 4 s, and the two waits make 4.05 s.
    Wait(2.05f);
    EXPECT_EQ(words.visibleCharacters, 40);
    EXPECT_EQ(typed.Position(), Vec3(3, 4, 0));

    Object& whole = Spawn(R"({ "name": "Whole", "TutorialWorldUIBubble": { "messageTerm": "Test/Forty",
        "text": "Words", "useTyping": false }, "children": [ { "name": "Words", "WorldText": {} } ] })");
    EXPECT_EQ(whole.Find("Words")->Get<WorldText>()->visibleCharacters, -1);

    // The term is read at every showing, so a new language shows the next time.
    Localization::SetLanguage("Korean");
    typed.SetActive(false);
    typed.SetActive(true);
    EXPECT_EQ(words.GetText(), "살롱을 눌러 상자를 열어 주세요!");
    // The Korean sentence has 18 characters but 44 bytes in UTF-8, so this also shows that typing
    // counts characters and not bytes.
    Wait(18 * TutorialWorldUIBubble::secondsPerCharacter + 0.05f);
    EXPECT_EQ(words.visibleCharacters, 18);
}

}  // namespace
