#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "core/audio/GameAudioManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/hair/UIItemHairProduce.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

namespace {

// The star stage stands in this town, so the blessing can be had from the side menu and from the stage's menu.
class BlessViewsTest : public GameTest {
protected:
    void Boot() {
        Launch("visitors");
        Play("town\nwait 1");
        bless = &GameDatabase::Instance->IdolYarrelSettings();
        // A blessing of a minute rather than the stage's ten, so that the tests see one end.
        bless->BlessDuration = 60;
    }
    static bool Sounding(const std::string& path) {
        const AudioClip* clip = Assets::Find<AudioClip>(path);
        for (AudioSource* source : GameAudioManager::Instance->Owner().GetAllInChildren<AudioSource>()) {
            for (const AudioClip* playing : source->OneShots()) {
                if (playing == clip) return true;
            }
        }
        return false;
    }
    void OpenMenu() { Play("tap MenuButton\nuntil MenuPopup/Panel/Body/Buttons\nwait 0.5"); }

    GameBuilderIdolYarrelSettings* bless = nullptr;
};

TEST_F(BlessViewsTest, ATicketStartsTheBlessingAndTheMenuThenShowsItsTimeLeftUntilItEnds) {
    Boot();
    Play("expect MenuButton/BlessRedDot\nexpect-no Stand/BlessSparkle");
    EXPECT_FALSE(Sounding("Audio/Effects/blessing")) << "the launch's pass through the blessing's start is silent";
    OpenMenu();
    Play("expect BlessButton/Unlocked\nexpect BlessButton/RedDot");
    GameDatabase::Instance->TVHouseSettings().ChargeTicket(1);
    Play("tap BlessButton\nuntil AlertPopup/Panel/Body/YesButton\nwait 0.4\nexpect-no MenuPopup");
    Play("expect AlertPopup/Panel/Body/Message \"10%\"\nexpect YesButton/Ticket");
    Play("tap YesButton\nwait 0.2");
    EXPECT_TRUE(Sounding("Audio/Effects/blessing")) << "Dazzle's chime as the shelf starts to sparkle";
    Play("wait 1");
    EXPECT_TRUE(bless->RunBless());
    EXPECT_FALSE(GameDatabase::Instance->TVHouseSettings().HasTicket());
    Play("expect-no MenuButton/BlessRedDot\nexpect Stand/BlessSparkle");

    // While it runs the same button shows the time left, and the popup counts down and closes at the end.
    OpenMenu();
    Play("expect-no BlessButton/RedDot\ntap BlessButton\nuntil BlessTimerPopup/Panel/Body/Bar\nwait 0.3");
    Play(
        "expect BlessTimerPopup/Panel/Body/Bar/Time \"00:5\"\nwait 20\nexpect BlessTimerPopup/Panel/Body/Bar/Time "
        "\"00:3\"");
    Play("wait 40\nexpect-no BlessTimerPopup");
    EXPECT_FALSE(bless->RunBless());
    Play("expect MenuButton/BlessRedDot\nexpect-no Stand/BlessSparkle");
}

TEST_F(BlessViewsTest, ThePosterBlessesOnlyWhenWatchedToItsEndAndTheStagesMenuOffersTheSame) {
    Boot();
    OpenMenu();
    Play("tap BlessButton\nuntil AlertPopup/Panel/Body/YesButton\nwait 0.4\nexpect-no YesButton/Ticket");
    Play("tap NoButton\nwait 0.5\nexpect-no AlertPopup");
    EXPECT_FALSE(bless->RunBless());
    // The stage's own menu, beside the balloon's box: the same offer, and a poster watched to its end.
    Play("tap TobboMarker\nwait 2");
    Play("tap BlockRoot/star-stage\nuntil OverlayBless\nwait 0.3\nexpect OverlayBless/RedDot\ntap OverlayBless");
    Play("until AlertPopup/Panel/Body/YesButton\nwait 0.4\ntap YesButton\nuntil PosterAd/Countdown/Watched 10");
    Play("tap PosterAd/CloseButton\nwait 1.5");
    EXPECT_TRUE(bless->RunBless());
    Play("tap BlockRoot/star-stage\nuntil OverlayBless\nwait 0.3\nexpect-no OverlayBless/RedDot\ntap OverlayBless");
    Play("until BlessTimerPopup/Panel/Body/Bar\nexpect-no AlertPopup\nkey Escape\nwait 0.5");
    // The stage's card tells the raise that a blessed wig really gets.
    Play(
        "tap BlockRoot/star-stage\nuntil OverlayIdolYarrel\nwait 0.3\ntap OverlayIdolYarrel\nuntil "
        "BlockInfoPopup\nwait 0.3");
    Play("expect BlockInfoPopup \"20% more\"");
}

TEST_F(BlessViewsTest, TheBlessingRunsOnAcrossARestart) {
    Boot();
    bless->BlessOn();
    Play("wait 1");
    Restart(20);
    Play("town\nwait 1.5");
    EXPECT_TRUE(GameDatabase::Instance->IdolYarrelSettings().RunBless());
    // The stage's timer started the blessing while the town was built, before the shelf's display was made.
    Play("expect-no MenuButton/BlessRedDot\nexpect Stand/BlessSparkle");
    OpenMenu();
    // Some of the minute went by while the game was closed and while the town loaded.
    Play("tap BlessButton\nuntil BlessTimerPopup/Panel/Body/Bar\nwait 0.3");
    const std::string left = Sight::TextOf(*Sight::Visible("BlessTimerPopup/Panel/Body/Bar/Time"));
    ASSERT_EQ(left.substr(0, 3), "00:");
    EXPECT_LT(std::stoi(left.substr(3)), 40);
    EXPECT_GT(std::stoi(left.substr(3)), 0);
}

TEST_F(BlessViewsTest, AWigMadeDuringTheBlessingMayComeOutBlessedAndSellsForATenthMore) {
    Boot();
    // Every wig is blessed while it runs, so the test need not wait for chance; a restart reads the content again.
    bless->BlessPercent = 100;
    const size_t before = UserManager::Instance->sl.hairProduces.size();
    bless->BlessOn();
    Play("wait 6");
    const auto& shelf = UserManager::Instance->sl.hairProduces;
    ASSERT_GT(shelf.size(), before);
    const HairProduceEntry made = *shelf.back();
    EXPECT_TRUE(made.isBless);
    const GameHair& hair = GameDatabase::Instance->Hairs().Get(made.hairId);
    EXPECT_EQ(made.sellPrice, PrintBigInteger::MultipleByPercent(hair.SellPrice(), bless->BlessValue));
    EXPECT_NE(made.sellPrice, hair.SellPrice());
    // Its shelf item glows and sparkles once landed, and sells at the raised price.
    UIItemHairProduce* item = nullptr;
    for (Object* shown : Sight::AllVisible("Shelf/ShelfItem")) {
        auto* candidate = shown->Get<UIItemHairProduce>();
        if (candidate && candidate->Data().entry && candidate->Data().entry->isBless) item = candidate;
    }
    ASSERT_NE(item, nullptr);
    Play("expect Shelf/ShelfItem/Slot/Sparkle\nexpect Shelf/ShelfItem/Slot/Glow");
    const std::string price = item->Data().entry->sellPrice;
    const long long coins = std::stoll(UserManager::Instance->GetCurrency(made.sellCurrencyId).amount);
    item->Sale();
    // The town's other earnings may come on top.
    EXPECT_GE(std::stoll(UserManager::Instance->GetCurrency(made.sellCurrencyId).amount) - coins, std::stoll(price));
}

}  // namespace
