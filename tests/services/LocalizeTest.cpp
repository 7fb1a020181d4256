/*
 * Checks that localized images and texts follow the current language, and that the game centre
 * plugin answers on a platform that isn't its own. The component references are taken once and
 * read again after each change of language, so the same live objects must change, with no frame
 * run in between.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "services/localize/LocalizeImage.h"
#include "services/localize/NativePlugins.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class LocalizeTest : public EngineTest {};

TEST_F(LocalizeTest, AnImageFollowsTheLanguageAndFallsBackToItsDefault) {
    Localization::SetLanguage("English");
    Object& flag = Spawn(R"({ "layer": "UI", "Canvas": {}, "children": [ { "name": "Flag",
        "Image": {}, "LocalizeImage": { "defaultSprite": "Art/Icons/globe",
            "datas": [ { "language": "Korean", "sprite": "Art/Icons/bell" }, { "language": "English" } ] } },
        { "name": "Note", "Text": { "text": "Hello" },
          "LocalizeVisibleLanguageText": { "visibleLanguage": "Korean" } } ] })");
    const Image& image = flag.Find("Flag")->Require<Image>();
    const Text& note = flag.Find("Note")->Require<Text>();
    EXPECT_EQ(image.GetSprite()->Path(), "Art/Icons/globe") << "an entry without a picture";
    // The component is switched off, not its object; the reference stays valid and is read again
    // below.
    EXPECT_FALSE(note.IsEnabled());

    Localization::SetLanguage("Korean");
    EXPECT_EQ(image.GetSprite()->Path(), "Art/Icons/bell");
    EXPECT_TRUE(note.IsEnabled());

    // The language changes while the image is inactive, so it must catch up by the time it is
    // active again; otherwise the Korean bell would remain.
    flag.Find("Flag")->SetActive(false);
    Localization::SetLanguage("English");
    flag.Find("Flag")->SetActive(true);
    EXPECT_EQ(image.GetSprite()->Path(), "Art/Icons/globe");
}

TEST_F(LocalizeTest, TheOtherPlatformsPluginsAnswerAtOnce) {
    std::vector<bool> saves;
    NativeGameCenterPlugin::SaveCloud("{}", "save", [&](bool success) { saves.push_back(success); });
    NativeGameCenterPlugin::LoadCloud("save", [&](bool success, const std::string&) { saves.push_back(success); });
    // Both callbacks must have run before the calls return, as no frame is run here. A caller that
    // waits for an answer is therefore never left hanging.
    EXPECT_THAT(saves, ElementsAre(false, false));
    EXPECT_FALSE(NativeGameCenterPlugin::HasPendingCalls());
}

}  // namespace
