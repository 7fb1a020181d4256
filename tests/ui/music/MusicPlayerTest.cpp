/*
 * Checks how the music settings pick the next tune from the favourites and the list order, and
 * that the audio manager plays the clip of the picked id. Favour and PlayBGM set up a case, End
 * raises the end-of-tune event by hand, and the id and clip are read back. One test lets a tune
 * run out in game time instead, to show that a real end leads to the same step.
 */
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/music/GameBGM.h"
#include "GameBuilder/user/UserManager.h"
#include "core/audio/GameAudioManager.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/scenes/Statics.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "ui/music/GameBuilderMusicSettings.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class MusicPlayerTest : public GameTest {
protected:
    GameBuilderMusicSettings& Music() { return GameDatabase::Instance->MusicSettings(); }
    const GameBGM& Tune(int id) { return GameDatabase::Instance->BGMs().Get(id); }
    const std::vector<int>& Favourites() { return UserManager::Instance->s.music.favoritesBGMIds; }
    void Favour(const std::vector<int>& ids) {
        // Loops over a copy, because Favourites refers to the live list that these calls shorten.
        // The calls go to UserManager because the music settings refuse to drop the last
        // favourite, which would leave an old tune in the new set.
        for (const int id : std::vector<int>(Favourites())) UserManager::Instance->SetFavoritesBGM(id, false);
        for (const int id : ids) UserManager::Instance->SetFavoritesBGM(id, true);
    }
    // As the music source does when a tune has played to its end.
    void End() { GameAudioManager::OnAudioBGMEnded.Raise(); }
    const AudioClip* Playing() { return GameAudioManager::Instance->BGMClip(); }
};

TEST_F(MusicPlayerTest, ANewTownFavoursTheFirstOwnedTuneAndPlaysIt) {
    Launch();
    Play("town");
    EXPECT_THAT(Favourites(), ElementsAre(1));
    EXPECT_EQ(Music().PlayBGMId(), 1);
    EXPECT_EQ(Playing(), Tune(1).AudioClip);
    EXPECT_TRUE(GameAudioManager::Instance->IsPlayingBGM());
}

// The list holds tunes 1 to 4, in that order.
TEST_F(MusicPlayerTest, WhenATuneEndsTheNextFavouriteInTheListPlaysAndTheLastWrapsToTheFirst) {
    struct Case {
        std::vector<int> favourites;
        int playing;
        std::vector<int> next;  // After each of several ends.
    };
    // In the third case no favourite comes after tune 4, so the first end wraps to 1, and the next
    // ones give 2 and 1 again. In the fourth the only favourite follows itself.
    const Case cases[] = {
        {{2, 4}, 2, {4, 2, 4}},
        {{2, 4}, 3, {4, 2}},  // A tune played by hand that is no favourite hands over to the next one after it.
        {{1, 2}, 4, {1, 2, 1}},
        {{3}, 3, {3, 3}},
    };
    Launch();
    Play("town");
    for (const Case& test : cases) {
        // The cases share one town, so the favourites of the case before have to be replaced in
        // full.
        Favour(test.favourites);
        Music().PlayBGM(Tune(test.playing));
        std::vector<int> heard;
        for (std::size_t i = 0; i < test.next.size(); ++i) {
            End();
            heard.push_back(Music().PlayBGMId());
            EXPECT_EQ(Playing(), Tune(Music().PlayBGMId()).AudioClip);
        }
        EXPECT_THAT(heard, ElementsAreArray(test.next)) << "from tune " << test.playing;
    }
}

TEST_F(MusicPlayerTest, ATunePlayedToItsEndHandsOverToTheNextFavourite) {
    Launch();
    Play("town");
    Favour({2, 3});
    Music().PlayBGM(Tune(2));
    Play("wait " + std::to_string(Tune(2).AudioClip->Length() + 1));
    EXPECT_EQ(Music().PlayBGMId(), 3);
    EXPECT_EQ(Playing(), Tune(3).AudioClip);
    // The wait ran one second past the end of tune 2, so tune 3 should be about a second in; a
    // position under 2 shows that it began at its start.
    EXPECT_LT(GameAudioManager::Instance->BGMPosition(), 2);
}

TEST_F(MusicPlayerTest, TheLastFavouriteStaysAndOneThatNoLongerExistsGivesWayToTheFirstOwnedTune) {
    Launch();
    Play("town");
    // Goes through the music settings, which keep the last favourite, while the UserManager calls
    // below change the list without that rule.
    Music().SetFavoritesBGM(Tune(1), false);
    EXPECT_THAT(Favourites(), ElementsAre(1));

    UserManager::Instance->SetFavoritesBGM(99, true);
    // This leaves 99 alone, an id that no tune has. After the restart the first owned tune is a
    // favourite again and stands before it.
    UserManager::Instance->SetFavoritesBGM(1, false);
    Restart();
    Play("town");
    EXPECT_THAT(Favourites(), ElementsAre(1, 99));
    EXPECT_EQ(Music().PlayBGMId(), 1);
    // The gone tune is no second favourite: the last real one stays, and the music goes on.
    Music().SetFavoritesBGM(Tune(1), false);
    EXPECT_THAT(Favourites(), ElementsAre(1, 99));
    End();
    EXPECT_EQ(Music().PlayBGMId(), 1) << "a favourite that is not in the list never plays";
    EXPECT_EQ(Playing(), Tune(1).AudioClip);
}

TEST_F(MusicPlayerTest, TheTunePlaysOnThroughARoomAndBack) {
    Launch();
    Play("town");
    Favour({1, 3});
    Music().PlayBGM(Tune(3));
    Play("wait 2");
    const float before = GameAudioManager::Instance->BGMPosition();
    LoadingScreenManager::Instance->LoadGameScene(SceneNames::room);
    Play("wait 3");
    ASSERT_EQ(Scenes::Current(), SceneNames::room);
    EXPECT_EQ(Playing(), Tune(3).AudioClip);
    // The position before was about 2, so this asks for more than about 4. A tune started anew by
    // the change of scene could not have got there in the 3 seconds waited.
    EXPECT_GT(GameAudioManager::Instance->BGMPosition(), before + 2);
    LoadingScreenManager::Instance->LoadGameScene(SceneNames::town);
    Play("town");
    EXPECT_EQ(Playing(), Tune(3).AudioClip);
    EXPECT_EQ(Music().PlayBGMId(), 3);
    EXPECT_GT(GameAudioManager::Instance->BGMPosition(), before + 4);
}

}  // namespace
