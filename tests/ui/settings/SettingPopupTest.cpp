/*
 * Works the settings popup the way a player does: switching the language, dragging down a volume
 * and opening the legal pages. ReachTheTown waits for the boot to arrive in the town, Open then
 * taps through to the popup, and TapAt and Row deal with the language rows, which all have the
 * same name. Results are read from the services behind the popup, such as the localization, the
 * audio manager and the preferences, and a restart shows that the volume was kept.
 */
#include "GameBuilder/user/UserManager.h"
#include "core/audio/GameAudioManager.h"
#include "core/scenes/Statics.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"
#include "support/GameTest.h"
#include "ui/settings/UIPopupSetting.h"

namespace {

class SettingPopupTest : public GameTest {
protected:
    void ReachTheTown() {
        // The scene is polled in steps of 0.1, at most 300 times or 30 seconds of play, so a boot
        // that never arrives fails at the assertion instead of hanging.
        for (int i = 0; i < 300 && Scenes::Current() != SceneNames::town; ++i) Play("wait 0.1");
        ASSERT_EQ(Scenes::Current(), SceneNames::town);
        Play("town");
    }
    void Open() {
        ReachTheTown();
        Play("tap SettingButton\nuntil SettingPopup/Panel/Body/PrivacyButton\nwait 0.5");
    }
    // A tap at an object's own point, for objects that share a name.
    void TapAt(const Object& object) {
        const std::optional<Vec2> point = Pointers::TapPoint(object);
        ASSERT_TRUE(point);
        // Tap commands count y from the other edge of the screen, hence the flip. On a screen 1000
        // high, a point at y 300 is tapped at 700.
        Play(fmt::format("tap {} {}\nwait 0.3", point->x, Screen::Height() - point->y));
    }
    std::vector<Object*> Rows() { return Stage::FindAll("SettingPopup/Panel/Body/Languages/LanguageRow"); }
    Object& Row(std::string_view language) {
        for (Object* row : Rows()) {
            // Each row is labelled with the language's name in that language itself, so a row can
            // be found whatever language the game is in.
            if (row->Find("Label")->Require<Text>().GetText() == Localization::TranslateInto(language, "LanguageName"))
                return *row;
        }
        throw std::runtime_error("no row of that language");
    }
};

TEST_F(SettingPopupTest, EveryLanguageNamesItselfAndTappingOneSwitchesTheWholeGame) {
    Launch();
    Open();
    ASSERT_EQ(Rows().size(), Localization::Languages().size());
    // The row of the language in use cannot be pressed, and switching swaps that state between the
    // two rows.
    EXPECT_FALSE(Row("English").Require<Button>().IsInteractable());
    EXPECT_TRUE(Row("Korean").Require<Button>().IsInteractable());

    TapAt(Row("Korean"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Korean");
    EXPECT_EQ(UserManager::Instance->s.setting.language, "Korean");
    EXPECT_TRUE(Row("English").Require<Button>().IsInteractable());
    EXPECT_FALSE(Row("Korean").Require<Button>().IsInteractable());
    // The popup is still open here, so its title must have been translated in place.
    Play("expect SettingPopup/Panel/Title/Label 설정");
}

TEST_F(SettingPopupTest, ALanguageOutOfRangeOrBeforeTheFirstShowingChangesNothing) {
    Launch();
    ReachTheTown();
    // This popup was never shown, and even a valid index must do nothing to it.
    UIPopupSetting popup;
    popup.ChangeLanguage(1);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    Open();
    UIPopupSetting& shown = Stage::FindAll("SettingPopup")[0]->Require<UIPopupSetting>();
    shown.ChangeLanguage(-1);
    shown.ChangeLanguage(7);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // The same index that the unshown popup ignored works here, which proves that the earlier
    // calls were turned down for their values and their timing.
    shown.ChangeLanguage(1);
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::Languages()[1]);
}

TEST_F(SettingPopupTest, AVolumeFollowsItsSliderAndIsThereNextTime) {
    Launch();
    Open();
    const Object& track = *Stage::FindAll("SettingPopup/Panel/Body/Music/Track")[0];
    const Rect rect = track.WorldRect();
    // A tap a quarter of the way along the track should give a volume near 0.25. The check allows
    // 0.1 either way, and the value actually reached is the one compared exactly from here on.
    Play(fmt::format("tap {} {}\nwait 0.3", rect.min.x + rect.Size().x * 0.25f,
                     Screen::Height() - (rect.min.y + rect.max.y) / 2));
    const float volume = GameAudioManager::Instance->BGMVolume();
    EXPECT_NEAR(volume, 0.25f, 0.1f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("BGMVolume"), volume);
    // The music slider must leave the volume of the effects at full.
    EXPECT_FLOAT_EQ(GameAudioManager::Instance->SFXVolume(), 1);

    Restart();
    Open();
    // The slider is read in a newly opened popup, so its value can only come from what was stored
    // before the restart.
    EXPECT_FLOAT_EQ(Stage::FindAll("SettingPopup/Panel/Body/Music")[0]->Require<Slider>().Value(), volume);
}

TEST_F(SettingPopupTest, TheSmallPrintOpensThePagesShippedWithTheGame) {
    Launch();
    Open();
    Play("tap TermsButton\nwait 0.2\ntap PrivacyButton\nwait 0.2");
    // The simulated desktop keeps a list of what it was asked to open, in order, so the terms come
    // first and the privacy page second.
    ASSERT_EQ(Desktop::Simulated().opened.size(), 2u);
    EXPECT_THAT(Desktop::Simulated().opened[0], testing::HasSubstr("terms"));
    EXPECT_THAT(Desktop::Simulated().opened[1], testing::HasSubstr("privacy"));
}

}  // namespace
