/*
 * Checks the wig shelf and the production speed-up, both against the saved user. A small row
 * component takes the place of the real shelf row, registers itself with HairManager and sells on
 * request, so the shelf's limit and prices can be tested without animation. The shelf must be
 * handed to HairManager before its Init, which fills it from the save. The speed-up tests work on
 * the settings object and compare the time left to the saved end time.
 */
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/SingleRecords.h"
#include "core/events/TutorialEvents.h"
#include "core/numbers/PrintBigInteger.h"
#include "core/pools/IPoolItem.h"
#include "core/pools/UIPoolItem.h"
#include "core/time/GameTimer.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Stage.h"
#include "ui/hair/UIHairShelf.h"
#include "world/WorldFixture.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

// A shelf row that lands at once and sells itself when told.
class TestShelfRow final : public Component, public IPoolItem, public INewProduce {
public:
    void SetPoolItemData(const PoolItemData& data) override { item = data.Value<HairProduceItemData>(); }
    // Waking and sleeping keep the manager's list in step with the pool, so Registered() counts
    // the rows in use.
    void WakeUp() override { HairManager::Instance->RegisterProduce(*this); }
    void Sleep() override { HairManager::Instance->UnregisterProduce(*this); }
    // Empty because this row has no flight to finish.
    void Saved() override {}
    void Sale() override { Sell(false); }
    void AutoSale() override { Sell(true); }

    HairProduceItemData item;

private:
    void Sell(bool half) {
        // The row leaves the manager's list before the sale is made, so the sale sees a shelf that
        // no longer counts it. The item still holds the entry that is sold.
        HairManager::Instance->UnregisterProduce(*this);
        if (half) {
            HairManager::Instance->HalfSell(*item.entry);
        } else {
            HairManager::Instance->Sell(*item.entry);
        }
    }
};

class HairTest : public WorldFixture {
protected:
    HairTest() {
        // The type registry outlives a single test, while a fixture is constructed for each one,
        // so the type is added only when it is not there yet.
        if (!TypeRegistry::Get().Find("TestShelfRow")) TypeRegistry::Get().Add<TestShelfRow>();
        AddContent("Test/ShelfRow.json", R"({"TestShelfRow": {}})");
    }

    void BootWithShelf() {
        Boot(false);
        // The "." makes standPool point at the same object, which carries both the pool and the
        // shelf.
        Object& shelf = Spawn(R"({"UIPoolItem": {"prefab": "Test/ShelfRow"}, "UIHairShelf": {"standPool": "."}})");
        HairManager::Instance->shelf = shelf.Get<UIHairShelf>();
        // Blocks, then areas, then hair, with the shelf already assigned above; starting hair
        // earlier would load the saved wigs with no shelf to show them.
        BlockManager::Instance->Init();
        AreaManager::Instance->Init();
        HairManager::Instance->Init();
    }
    static GameHair& Wig() { return Database().Hairs().Get(900); }
    static std::vector<TestShelfRow*> Rows() {
        std::vector<TestShelfRow*> rows;
        for (Object* object : Stage::Roots()) {
            for (TestShelfRow* row : object->GetAllInChildren<TestShelfRow>()) rows.push_back(row);
        }
        return rows;
    }
    int sold = 0;
};

TEST_F(HairTest, AWigMadeIsOnTheShelfBeforeItsNewsGoesOut) {
    BootWithShelf();
    std::size_t savedWhenHeard = 0;
    std::size_t rowsWhenHeard = 0;
    // Both counts are taken inside the callback, because after Produce returns they would look the
    // same whatever the order had been.
    Database().HairSettings().OnHairProduced.Subscribe(&recorder, [&] {
        savedWhenHeard = User().sl.hairProduces.size();
        rowsWhenHeard = HairManager::Instance->Registered();
    });

    Wig().Produce(Vec3(0));
    EXPECT_EQ(savedWhenHeard, 1u);
    EXPECT_EQ(rowsWhenHeard, 1u);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Rows().front()->item.useSave) << "a wig just made flies in";
}

TEST_F(HairTest, AFullShelfSellsItsOldestAtHalfPriceAndCountsNoSale) {
    BootWithShelf();
    Database().HairSettings().OnHairSold.Subscribe(&recorder, [this] { ++sold; });
    // Twelve wigs fill the shelf exactly, with nothing sold yet. The thirteenth, further down, is
    // the one that pushes out the oldest.
    for (int i = 0; i < 12; ++i) HairManager::Instance->Produce(Wig(), Vec3(0));
    ASSERT_EQ(HairManager::Instance->Registered(), 12u);
    // This copies the shared pointer and so keeps the entry alive after its sale. Its address
    // cannot be reused, which makes the later comparison with the new front reliable.
    const auto oldest = User().sl.hairProduces.front();
    const std::string before = Coins();

    HairManager::Instance->Produce(Wig(), Vec3(0));
    EXPECT_EQ(User().sl.hairProduces.size(), 12u);
    EXPECT_NE(User().sl.hairProduces.front(), oldest);
    EXPECT_EQ(Coins(), PrintBigInteger::Add(before, "20")) << "half of 40";
    EXPECT_EQ(sold, 0);

    Rows().back()->Sale();
    // The automatic sale paid 20 and this one the full 40, together 60. Only the full-price sale
    // raises OnHairSold.
    EXPECT_EQ(Coins(), PrintBigInteger::Add(before, "60"));
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(User().sl.hairProduces.size(), 11u);
}

TEST_F(HairTest, TheShelfComesBackWholeAndSkipsWhatTheContentLacks) {
    Boot(false);
    // Written straight to the save, past the manager, which is how the count can go above twelve.
    for (int i = 0; i < 14; ++i) User().AddProduceHair(900, 1, "40", false);
    // As a save from a content that had one more product would hold it.
    User().sl.hairProduces.push_back(
        std::make_shared<HairProduceEntry>(HairProduceEntry{.hairId = 4242, .sellCurrencyId = 1}));
    Object& shelf = Spawn(R"({"UIPoolItem": {"prefab": "Test/ShelfRow"}, "UIHairShelf": {"standPool": "."}})");
    HairManager::Instance->shelf = shelf.Get<UIHairShelf>();
    HairManager::Instance->Init();

    EXPECT_EQ(Rows().size(), 14u) << "an overfull shelf loads whole";
    // A loaded wig has useSave false, unlike one just made, so it does not fly in again.
    EXPECT_FALSE(Rows().front()->item.useSave);
    EXPECT_EQ(User().sl.hairProduces.size(), 15u) << "the unknown product stays saved";
    EXPECT_EQ(TakeErrors().size(), 0u);

    HairManager::Instance->Produce(Wig(), Vec3(0));
    // Fourteen rows and the new one make 15, so three are sold to get back to twelve. The saved
    // entry with the unknown product has no row and is not counted here.
    EXPECT_EQ(HairManager::Instance->Registered(), 12u) << "the excess and one more are sold";
}

TEST_F(HairTest, TheFirstSpeedUpIsFreeThenATicketThenAnAd) {
    Boot();
    GameBuilderHairSettings& settings = Database().HairSettings();
    GameBuilderTVHouseSettings& tickets = Database().TVHouseSettings();
    // Linked by hand so that the speed-up spends from the same tickets the test counts.
    settings.TVHouseSettings = &tickets;
    tickets.ChargeTicket(1);
    // Read after the charge, so the later checks compare with the real balance and not with an
    // assumed one.
    const int held = tickets.TicketCount();
    ASSERT_GT(held, 0);

    EXPECT_FALSE(settings.IsRunSpeedUp());
    EXPECT_EQ(settings.CurrentHairProduceSpeed(), 1);
    settings.SpeedUp();
    EXPECT_TRUE(settings.IsRunSpeedUp());
    EXPECT_EQ(settings.CurrentHairProduceSpeed(), settings.HairProduceSpeedUpValue);
    EXPECT_GT(settings.HairProduceSpeedUpValue, 1);
    EXPECT_EQ(tickets.TicketCount(), held) << "the first is free";
    EXPECT_TRUE(User().GetHairSpeedUp().useFree);

    Wait(100);
    settings.SpeedUp();
    EXPECT_EQ(tickets.TicketCount(), held - 1);
    const TimeSpan left = TimeManager::RemainTime(User().GetHairSpeedUp().endTime);
    // After 100 s of a 300 s run, 200 s are left. Adding would give 500; setting the end anew
    // gives 300.
    EXPECT_NEAR(left.TotalSeconds(), 300, 1) << "the end is set anew, not added to";

    Wait(301);
    EXPECT_FALSE(settings.IsRunSpeedUp());
}

// The tutorial tells of every id of a completed step's group, also of one saved before; the save tells only of new
// ones.
TEST_F(HairTest, TheSpeedUpOpensOnTheTutorialsNewsOfItsStep) {
    Boot();
    GameBuilderHairSettings& settings = Database().HairSettings();
    // Block 900 is already owned, which leaves the tutorial step as the one condition still open.
    settings.RequirementBlock = &Block(900);
    settings.RequirementTutorialId = 77;
    int opened = 0;
    settings.OnHairProduceSpeedUpUnlocked.Subscribe(&recorder, [&opened] { ++opened; });
    User().CompleteTutorial(77);
    EXPECT_EQ(opened, 0) << "the save's own news is for analytics";
    // A different id must not open the speed-up, so the listener has to compare ids and not react
    // to just any completion.
    TutorialEvents::TutorialComplete(78);
    EXPECT_EQ(opened, 0);
    TutorialEvents::TutorialComplete(77);
    EXPECT_EQ(opened, 1);
}

TEST_F(HairTest, TheSpeedUpRunsOnAfterARestart) {
    Boot();
    Database().HairSettings().StartSpeedUp();
    Wait(60);
    // A second Init plays the part of the restart: the running state has to come from the saved
    // end time. Of 300 s, 60 have passed, so 240 remain.
    Database().HairSettings().Init();
    EXPECT_TRUE(Database().HairSettings().IsRunSpeedUp());
    const TimeSpan left = TimeManager::RemainTime(User().GetHairSpeedUp().endTime);
    EXPECT_NEAR(left.TotalSeconds(), 240, 1);
}

}  // namespace
