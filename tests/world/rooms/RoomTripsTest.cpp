/*
 * Plays whole trips between the town and its rooms through scripted taps and keys, then looks at
 * the stage, the balances, the sounds and the current scene. The scripts at the top are joined
 * together by the tests, so each one has to start where the one before it ended. Counts and
 * balances are taken before an action and compared after it. The tests start from named saves,
 * since what can be entered or bought depends on them.
 */
#include <set>
#include <string>
#include <vector>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/user/UserManager.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/scenes/Statics.h"
#include "devtools/cheats/TestManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Event.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/people/WorldNPCManager.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomManager.h"

namespace {

// Starts in the town and ends in the salon's room. The last three seconds let the loading cover
// finish opening, as the back button can be found before that. The closing newline lets another
// script be appended.
constexpr std::string_view enter =
    "tap BlockRoot/curl-salon\nuntil OverlayMenu/Row/OverlayRoom\ntap OverlayMenu/Row/OverlayRoom\n"
    "until HUDRoom/BackButton 10\nwait 3\n";
// Both ways out end at the same point, with the town's build button found and the cover given time
// to open, so either can be followed by the way in.
constexpr std::string_view leaveByButton = "tap HUDRoom/BackButton\nuntil HUDWorld/BuildButton 10\nwait 3\n";
constexpr std::string_view leaveByEscape = "key Escape\nuntil HUDWorld/BuildButton 10\nwait 3\n";

class RoomTripsTest : public GameTest {
protected:
    // The sounds that answer the player since the last call; the town's own (coins, wigs, horns) are left aside.
    static std::vector<std::string> Answers() {
        static const std::set<std::string> answers{
            "Audio/Effects/door",        "Audio/Effects/back",    "Audio/Effects/tap",
            "Audio/Effects/denied",      "Audio/Effects/toast",   "Audio/Effects/popup-open",
            "Audio/Effects/popup-close", "Audio/Effects/sheep-1", "Audio/Effects/unlock"};
        std::vector<std::string> found;
        // Taking the list also empties it. That is why tests call this function and drop the
        // result: it clears the sounds of the steps before the one they check.
        for (const Audio::Sounding& sound : Audio::TakeSounded()) {
            // Keeps the part after the last slash, so "Audio/Effects/door" is returned as "door".
            // Repeats are kept, which lets a doubled sound fail a test.
            if (answers.contains(sound.clip)) found.push_back(sound.clip.substr(sound.clip.rfind('/') + 1));
        }
        return found;
    }

    // Amounts are text. Comparing two of them by size needs a conversion first, because as text
    // "9" is greater than "10".
    static std::string Hearts() { return UserManager::Instance->GetCurrency(2).amount; }
    static std::string Coins() { return UserManager::Instance->GetCurrency(1).amount; }
};

TEST_F(RoomTripsTest, TenTripsLeaveTheObjectsAndSubscriptionsWhereTheyWereAndASaleCountsOnce) {
    Launch("rooms");
    Play("town\nwait 1\n");
    // Counted in the room, where nobody comes and goes by chance as in the town.
    Play(enter);
    // The baseline is taken after the first entry, so whatever is made once on first use is
    // already included.
    const std::size_t objects = Stage::ObjectCount();
    const std::size_t subscriptions = EventBase::TotalSubscriptions();
    // Even trips leave by the button and odd ones by the key, five of each, and each ends back in
    // the room where the baseline was counted.
    for (int trip = 0; trip < 10; ++trip) {
        Play(std::string(trip % 2 ? leaveByEscape : leaveByButton) + std::string(enter));
    }
    EXPECT_EQ(Stage::ObjectCount(), objects);
    EXPECT_EQ(EventBase::TotalSubscriptions(), subscriptions);
    Play(leaveByButton);

    // The price is read from the tag the player sees, so the test holds whatever the item costs.
    // Handlers piled up by the trips would show here as a multiple of that price.
    const Object* tag = Sight::Visible("Shelf/ShelfItem/Tag/Label");
    ASSERT_NE(tag, nullptr);
    const long long price = std::stoll(Sight::TextOf(*tag));
    const long long before = std::stoll(Coins());
    Play("tap Shelf/ShelfItem\nwait 1\n");
    EXPECT_EQ(std::stoll(Coins()) - before, price) << "the sale is paid once";
}

// Uses the steps of the way in without their final wait, so that Escape arrives while the cover is
// still opening. The press has to be held and carried out afterwards rather than dropped.
TEST_F(RoomTripsTest, BackPressedAsTheRoomAppearsIsKeptUntilTheCoverHasOpened) {
    Launch("rooms");
    Play("town\nwait 1\n");
    Play("tap BlockRoot/curl-salon\nuntil OverlayMenu/Row/OverlayRoom\ntap OverlayMenu/Row/OverlayRoom\n");
    Play("until HUDRoom/BackButton 10\n");
    // Guards the test itself: if the cover were already open, the key would be an ordinary one and
    // prove nothing.
    ASSERT_TRUE(LoadingScreenManager::Instance->IsSceneLoading()) << "the cover is still opening over the room";
    Play("key Escape\nuntil HUDWorld/BuildButton 10\n");
    EXPECT_EQ(Scenes::Current(), SceneNames::town);
}

TEST_F(RoomTripsTest, APlacedCharacterStandsInTheRoomRaisesTheIncomeAndRestsInTheTown) {
    Launch("rooms");
    Play("town\nwait 1\n");
    Play(enter);
    GameRoomCharacter& stylist = GameDatabase::Instance->RoomCharacters().Get(1);
    const GameStat& comfort = GameDatabase::Instance->Stats().Get(7);
    // The wool mill's round.
    const GameStat& income = GameDatabase::Instance->Stats().Get(101);
    // The totals are copied as text before the purchase. The two stats are references and give the
    // new totals when asked again.
    const std::string comfortBefore = comfort.TotalValue(), incomeBefore = income.TotalValue();
    // Pays 150 of currency 2, taking the balance from 20000 to 19850, and also places the
    // character in the room, with no separate equip step.
    stylist.Purchase(2, "150");
    EXPECT_EQ(Hearts(), "19850");
    EXPECT_EQ(comfortBefore, "0");
    EXPECT_EQ(comfort.TotalValue(), "2") << "the room's comfort grows";
    EXPECT_GT(std::stod(income.TotalValue()), std::stod(incomeBefore)) << "and with it every coin maker's round";
    Play("wait 1\nexpect Character\n");
    Play(leaveByButton);
    ASSERT_TRUE(WorldNPCManager::Instance);
    // The stylist waits for a bench, or is on its way to one already.
    const bool waiting = !WorldNPCManager::Instance->RoomWorldNPCs().empty();
    // The waiting list was read before this wait, because a stylist who finds a bench in the
    // meantime leaves the list and is seen walking instead. Either one is accepted.
    Play("wait 20\n");
    EXPECT_TRUE(waiting || Sight::Visible("RoomWorldNPC"));
    Play("until RoomWorldNPC 60\n");
}

TEST_F(RoomTripsTest, TheDevelopersRoomCheatFurnishesEveryThemeAndShowsOnlyTheShownThemesPieces) {
    // Has to be set before Launch, which starts the game with these options.
    options.launch.settings.dev = true;
    Launch("rooms");
    Play("town\nwait 1\n");
    Play(enter);
    Room& room = *RoomManager::Instance->SpawnedRoom();
    ASSERT_EQ(room.Owner().GetAllInChildren<InstallationRoot>().size(), 1u) << "the shell alone";
    Stage::FindAll("CheatPanel").at(0)->Require<TestManager>().AddRoom();
    Play("wait 2\nexpect WashBasin\nexpect Palm\nexpect-no StylingChair\n");
    // The shell and six more. The pieces of the other themes are equipped in the save as well but
    // must not be counted here, as the missing styling chair shows.
    EXPECT_EQ(room.Owner().GetAllInChildren<InstallationRoot>().size(), 7u);
    for (const GameRoomTheme* theme : GameDatabase::Instance->RoomThemes()) {
        EXPECT_EQ(theme->EquipDecorationIds().size(), theme->RoomDecorations.size()) << theme->ID;
        for (const GameRoomTheme::RoomDecorationData& row : theme->RoomDecorations) {
            EXPECT_TRUE(theme->IsEquippedDecoration(row.RoomDecoration->ID)) << "in the theme that lists it";
        }
    }
    // The other theme shows its own pieces once it is on show.
    RoomManager::Instance->EquipTheme(GameDatabase::Instance->RoomThemes().Get(2));
    Play("until HUDRoom/BackButton 10\nwait 3\nexpect StylingChair\nexpect-no WashBasin\n");
}

TEST_F(RoomTripsTest, AThemeCardLeavesItsThemeWhenItGoesWhileOnShow) {
    Launch("rooms");
    Play("town\nwait 1\n");
    Play(
        "tap BlockRoot/tea-garden\nuntil OverlayMenu/Row/OverlayRoom\ntap OverlayMenu/Row/OverlayRoom\n"
        "until HUDRoom/BackButton 10\nwait 3\n");
    // The conservatory is in no collection: its cards are all that could follow its purchase.
    GameRoomTheme& conservatory = GameDatabase::Instance->RoomThemes().Get(4);
    // Shows that nobody listens before the popup opens, so the listener found afterwards must be a
    // card's.
    EXPECT_FALSE(conservatory.OnRoomThemePurchased.HasListeners());
    Play("tap HUDRoom/RoomButtons/ThemeButton\nuntil RoomThemeListPopup/Panel/Body 5\nwait 0.5\n");
    EXPECT_TRUE(conservatory.OnRoomThemePurchased.HasListeners());
    // The cards are destroyed while the popup is still open. Their subscriptions have to go with
    // them and not wait for the popup to close.
    for (Object* row : Stage::FindAll("ThemeRow")) row->Destroy();
    Play("wait 0.1\n");
    EXPECT_FALSE(conservatory.OnRoomThemePurchased.HasListeners());
}

TEST_F(RoomTripsTest, EachWayInAndOutOfARoomAndALockedDoorAnswersWithOneSound) {
    using Clips = std::vector<std::string>;
    Launch("rooms");
    Play("town\nwait 1\ntap BlockRoot/curl-salon\nuntil OverlayMenu/Row/OverlayRoom\n");
    // Drops the sounds of opening the block's menu, so that the next list starts with the tap on
    // the room button.
    Answers();
    Play("tap OverlayMenu/Row/OverlayRoom\nuntil HUDRoom/BackButton 10\nwait 3\n");
    EXPECT_EQ(Answers(), Clips{"door"}) << "going in, the cover between adds nothing";
    Play(leaveByButton);
    EXPECT_EQ(Answers(), Clips{"back"}) << "the back button";
    Play(enter);
    Answers();
    Play(leaveByEscape);
    EXPECT_EQ(Answers(), Clips{"back"}) << "the back key";

    // The tea room stays shut until the bun bakery stands.
    Launch("shop-and-box");
    Play("town\nwait 1\ntap BlockRoot/tea-garden\nuntil OverlayMenu/Row/OverlayRoom\n");
    Answers();
    // The toast has a sound of its own in the list of answers, so a refusal that also played it
    // would return two names and fail.
    Play("tap OverlayMenu/Row/OverlayRoom\nwait 0.5\nexpect ToastPanel/Message \"Needs Bun bakery\"\nwait 2\n");
    EXPECT_EQ(Answers(), Clips{"denied"}) << "the refusal, and its reason in silence";
    EXPECT_EQ(Scenes::Current(), SceneNames::town);
}

// The room's window looks out at the town's hour: the meadow by day, the moon over it by night.
TEST_F(RoomTripsTest, TheWindowShowsTheNightWhileItIsNightInTheTown) {
    Launch("rooms");
    // Returns the opacity of the day view and of the night view lying over it, taken from the
    // first active window that has a Night child.
    auto outside = [] {
        for (const Object* window : Stage::FindAll("Window")) {
            const Object* night = window->Find("Night");
            if (!night || !window->IsActive()) continue;
            return std::pair(window->Require<SpriteRenderer>().color.a, night->Require<SpriteRenderer>().color.a);
        }
        // No opacity is negative, so a room without such a window fails the comparison instead of
        // passing by chance.
        return std::pair(-1.0f, -1.0f);
    };
    Play("town\nwait 1\n" + std::string(enter));
    EXPECT_EQ(outside(), std::pair(1.0f, 0.0f));
    // The time is spent in the town, and the room is entered again once night has come. The
    // assertion on IsNight makes sure that the wait was long enough.
    Play(std::string(leaveByButton) + "wait 360\n" + std::string(enter));
    ASSERT_TRUE(GameDatabase::Instance->TimeSettings().IsNight());
    EXPECT_EQ(outside(), std::pair(0.0f, 1.0f));
}

}  // namespace
