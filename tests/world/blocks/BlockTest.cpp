/*
 * Follows blocks from the save or the shop to a working building, then through upgrades and
 * production. A bought block passes through a crate whose BuildBox states the tests set by hand,
 * while saved blocks appear as soon as BlockManager starts. Callbacks collect events in local
 * lists, so the tests can check the order of news as well as its content. Waits sit just before
 * and just after a deadline, which pins the timing of the crate and of the production cycles.
 */
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/scene/Stage.h"
#include "world/WorldFixture.h"
#include "world/blocks/BlockComponents.h"
#include "world/blocks/BlockProduction.h"
#include "world/blocks/BlockRoot.h"
#include "world/blocks/BuildBox.h"
#include "world/blocks/GameBuilderBlockSettings.h"
#include "world/hair/GameBuilderHairSettings.h"

namespace {

class BlockTest : public WorldFixture {
protected:
    static GameBuilderBlockSettings& Settings() {
        return Assets::Get<GameBuilderBlockSettings>("Database/Test/block-settings");
    }
    // The root of a block in the town, or null.
    static BlockRoot* RootOf(int id) {
        // Looks at top-level objects, not at their children. The null check on Block() passes over
        // a root that has no block assigned.
        for (Object* object : Stage::Roots()) {
            if (BlockRoot* root = object->Get<BlockRoot>(); root && root->Block() && root->Block()->ID == id)
                return root;
        }
        return nullptr;
    }
};

TEST_F(BlockTest, TheTownIsBuiltAtOnceFromTheSavedBlocks) {
    std::vector<std::string> built;
    Boot(false);
    // The subscription has to sit between Boot(false) and Init, because the news goes out while
    // Init runs.
    Block(900).OnBlockBuilded.Subscribe(&recorder, [&built](GameBlock& block, bool skipped) {
        // The components are there before the news.
        BlockRoot* root = RootOf(block.ID);
        // Evaluated inside the callback: a check after Init could not tell whether the production
        // component came before or after the news.
        const bool ready = root && root->Visual()->Get<BlockProductionBehaviour>();
        built.push_back(fmt::format("{} {} {}", block.ID, skipped, ready));
    });
    BlockManager::Instance->Init();

    EXPECT_THAT(built, testing::ElementsAre("900 true true"));
    ASSERT_TRUE(RootOf(900));
    EXPECT_TRUE(RootOf(900)->Visual()->IsActive());
    EXPECT_EQ(RootOf(900)->Owner().Position(), Vec3(3, 4, 0));
    EXPECT_FALSE(RootOf(901)) << "not owned";
    EXPECT_TRUE(cameras.empty());
    EXPECT_TRUE(banners.empty());
}

TEST_F(BlockTest, ABoughtBlockWaitsInItsCrateForATap) {
    Boot();
    User().AddCurrency(1, "1000");
    std::vector<bool> built;
    Block(901).OnBlockBuilded.Subscribe(&recorder, [&built](GameBlock&, bool skipped) { built.push_back(skipped); });
    Block(901).Buy();
    BlockRoot& root = *RootOf(901);
    // The block's root exists from the moment of purchase, but its visual stays hidden until the
    // crate opens.
    EXPECT_FALSE(root.Visual()->IsActiveSelf());
    EXPECT_THAT(cameras, testing::ElementsAre("follow 1"));

    // 0.5 s, the earlier lamp, its 0.5 s, 0.5 s: then the crate.
    Wait(1.4f);
    EXPECT_EQ(root.Owner().Find("crate"), nullptr);
    Wait(0.2f);
    ASSERT_NE(root.Owner().Find("crate"), nullptr);
    BuildBox& box = root.Owner().Find("crate")->Require<BuildBox>();
    box.Click();
    EXPECT_EQ(box.State(), 0) << "the crate is not ready";
    // State 1 is the one in which a tap counts. The first click moves the crate to 2 and the
    // second changes nothing, so a double tap cannot skip a state.
    box.ChangeState(1);
    box.Click();
    box.Click();
    EXPECT_EQ(box.State(), 2);

    // State 3 shows the building and adds the two zooms to the camera's list.
    box.ChangeState(3);
    EXPECT_TRUE(root.Visual()->IsActiveSelf()) << "a block without an animator goes on";
    EXPECT_THAT(cameras, testing::ElementsAre("follow 1", "zoom 2.5", "zoom 3.5"));
    box.ChangeState(4);
    // Reaching state 4 does not finish the build by itself; the news follows within the next 1.1
    // s, with skipped false because this build was played out.
    EXPECT_TRUE(built.empty());
    Wait(1.1f);
    EXPECT_THAT(built, testing::ElementsAre(false));
    EXPECT_EQ(cameras.back(), "active 0");
    EXPECT_EQ(root.Owner().Find("crate"), nullptr);
}

TEST_F(BlockTest, TheQuickLevelUpOffersTheCheapestBlockPaidInItsCurrency) {
    Boot();
    std::vector<int> offers;
    // The callback may receive null when there is nothing to offer, recorded here as 0.
    Settings().OnBlockQuickLevelUpChanged.Subscribe(
        &recorder, [&offers](GameBlock* block) { offers.push_back(block ? block->ID : 0); });
    User().AddCurrency(900, "1000");
    EXPECT_EQ(offers.back(), 900) << "the gem block is cheaper, but paid in gems";

    User().AddCurrency(1, "50");
    Block(901).Buy();
    // Offers are checked again when the paying currency changes. Buying the mint spent coins, not
    // currency 900, so the last offer is still the old one.
    EXPECT_EQ(offers.back(), 900) << "it was paid in coins";
    // A single unit is enough to trigger the check, which now finds the mint cheaper than block
    // 900.
    User().AddCurrency(900, "1");
    EXPECT_EQ(offers.back(), 901);

    std::vector<std::string> news;
    Settings().OnBlockUpgraded.Subscribe(&recorder, [&news](GameBlock& block, int from, int to) {
        news.push_back(fmt::format("upgraded {} {}-{}", block.ID, from, to));
    });
    // A second subscription beside the first, so offers keeps filling while news records how the
    // two events interleave.
    Settings().OnBlockQuickLevelUpChanged.Subscribe(
        &recorder, [&news](GameBlock* block) { news.push_back(fmt::format("offer {}", block ? block->ID : 0)); });
    Block(901).Upgrade();
    EXPECT_THAT(news, testing::ElementsAre("offer 901", "upgraded 901 1-2", "offer 901"))
        << "the upgrade's own payment re-checks first, then the relay, then the offer after it";
    while (Block(901).Upgradable()) Block(901).Upgrade();
    EXPECT_EQ(offers.back(), 900) << "the mint is at its last level";
    // Spends the whole balance, which leaves no upgrade affordable and so a null offer.
    User().UseCurrency(900, Shells());
    EXPECT_EQ(offers.back(), 0);
}

TEST_F(BlockTest, AHairBlockFillsTheShelfEachCycleAndTheSpeedUpShortensItByItsFactor) {
    Boot();
    // The count is taken as a base because the save may already hold wigs. A cycle lasts 5 s:
    // nothing new at 4.9 s, one more at 5.1 s.
    const std::size_t before = User().sl.hairProduces.size();
    Wait(4.9f);
    EXPECT_EQ(User().sl.hairProduces.size(), before);
    Wait(0.2f);
    EXPECT_EQ(User().sl.hairProduces.size(), before + 1);
    EXPECT_EQ(User().sl.hairProduces.back()->sellPrice, "40");

    Database().HairSettings().StartSpeedUp();
    const float fastRound = 5 / Database().HairSettings().HairProduceSpeedUpValue;
    // About 0.1 s of the new cycle has already passed at the old pace, so stopping 0.2 s short of
    // a fast round still falls before its end. The next 0.3 s carries the test past it.
    Wait(fastRound - 0.2f);
    EXPECT_EQ(User().sl.hairProduces.size(), before + 1);
    Wait(0.3f);
    EXPECT_EQ(User().sl.hairProduces.size(), before + 2);

    // With no shelf on screen the oldest are sold from the saved list.
    Wait(fastRound * 12);
    // Twelve fast rounds on top of the wigs already made would exceed twelve, so the count shows
    // the limit being kept.
    EXPECT_EQ(User().sl.hairProduces.size(), 12u);
}

TEST_F(BlockTest, ACurrencyBlockPaysItsYieldEachCycle) {
    Boot();
    User().AddCurrency(1, "50");
    const std::string start = Shells();
    Block(901).Buy();
    Wait(1.6f);
    RootOf(901)->Owner().Find("crate")->Require<BuildBox>().ChangeState(3);
    Wait(1.1f);
    // The mint is paid for in coins, so the shells have not moved before its first cycle ends.
    EXPECT_EQ(Shells(), start);
    Wait(4);
    // Balances are decimal strings, so the sum goes through PrintBigInteger. One yield of 7 and no
    // more fits into the time waited.
    EXPECT_EQ(Shells(), PrintBigInteger::Add(start, "7"));
    EXPECT_THAT(banners, testing::IsEmpty()) << "no product needs the mint";
}

}  // namespace
