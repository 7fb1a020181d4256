/*
 * Takes district 900 from closed to open and checks what the player meets at each stage: the lock,
 * the clouds, the plots, the camera and the banner. The JSON table supplies the district, its area
 * and their prefabs, which refer to one another by database path. Tests that need a prepared save
 * call Boot(false), change the user, and then start BlockManager before AreaManager, so that both
 * build from the changed record. The rest call Boot() and act on the running town. Lookups go
 * through All, which leaves out objects of other districts.
 */
#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/templates/DecorationTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "world/WorldFixture.h"
#include "world/areas/BlockSite.h"
#include "world/areas/DecorationRoot.h"
#include "world/areas/Unopen.h"
#include "world/blocks/BuildBox.h"

namespace {

class AreaTest : public WorldFixture {
protected:
    AreaTest() {
        // Each pair becomes a JSON file under Database/, so the row named Test/lock is what the
        // cover calls Database/Test/lock. The constructor runs before the test body, so the
        // content is registered by the time a test calls Boot.
        for (const auto& [name, text] : content) AddContent(fmt::format("Database/{}.json", name), text);
    }

    static GameOpenArea& District() { return Database().OpenAreas().Get(900); }
    // Those of the test's district and block; the shipped town stands beside them.
    template <class T>
    static std::vector<T*> All() {
        // The result is a snapshot of raw pointers. Tests call All again after frames or waits
        // that may add or remove objects, rather than keeping an old list.
        std::vector<T*> found;
        for (Object* object : Stage::Roots()) {
            for (T* component : object->GetAllInChildren<T>()) {
                // Overload resolution picks the filter: UnopenLock and BlockSite have their own,
                // and other component types such as UnopenCloud or UnopenTouch fall back to the
                // Component overload.
                if (Ours(*component)) found.push_back(component);
            }
        }
        return found;
    }
    static bool Ours(const UnopenLock& lock) { return lock.OpenArea() == &District(); }
    static bool Ours(const BlockSite& site) { return site.Site()->TargetBlock->ID == 901; }
    // A component counts as ours when no UnopenArea stands above it, so objects placed outside a
    // cover are found too. Below a cover, the cover's district decides.
    static bool Ours(const Component& component) {
        const UnopenArea* cover = component.Owner().GetInParents<UnopenArea>();
        return !cover || cover->OpenArea() == &District();
    }
    // Press and release each get their own frame, so code that reads input once per frame sees the
    // two edges one after the other.
    void Release() {
        Input::SendPointerButton(true, Vec2(10, 10));
        Frames(1);
        Input::SendPointerButton(false, Vec2(10, 10));
        Frames(1);
    }
    // Writes the purchase straight into the user's record instead of calling Block(901).Buy(). The
    // managers started afterwards find the mint already owned and build it without a crate to
    // open.
    void OwnMint() {
        User().AddCurrency(1, "50");
        User().BuyBlock(901);
    }

    // Rows may come in any order of reference, since they name each other by path. The bell's
    // animator rests in Still, goes to Ring from any state on Tap, and returns after the 0.5 s
    // length of Ring. The district's InstallDelay of 0.5 is the first wait in the opening
    // sequence.
    static constexpr std::pair<const char*, const char*> content[] = {
        {"Test/open-root", R"({"OpenAreaRoot": {}})"},
        {"Test/lock", R"({"UnopenLock": {}})"},
        {"Test/touch", R"({"UnopenTouch": {}})"},
        {"Test/cover", R"({"UnopenArea": {"unopenLockPrefab": "Database/Test/lock",
            "unopenTouchPrefab": "Database/Test/touch"},
            "children": [{"name": "Cloud", "SpriteRenderer": {}, "UnopenCloud": {"spriteRenderer": "Cloud"}}]})"},
        {"Test/site", R"({"BlockSite": {}})"},
        {"Test/bell", R"({"class": "DecorationTemplate", "RootPrefab": "Database/Test/decoration-root",
            "VisualPrefab": "Database/Test/decoration-look", "Animator": {"class": "AnimatorController",
                "states": {"Still": {}, "Ring": {"length": 0.5, "to": {"Still": "end"}}}, "any": {"Ring": "Tap"}}})"},
        {"Areas/test-meadow", R"({"class": "GameArea", "ID": 901,
            "Decorations": [{"Template": "Database/Test/lamp", "InstallPosition": [20, 1]}],
            "BlockSites": [{"Prefab": "Database/Test/site", "TargetBlock": "Database/Blocks/test-mint",
                            "Color": "#ffffff", "InstallPosition": [8, 4]}]})"},
        {"OpenAreas/test-district", R"({"class": "GameOpenArea", "ID": 900, "entryDisplayName": "Currency_Coins",
            "RootPrefab": "Database/Test/open-root", "Area": "Database/Areas/test-meadow",
            "RequirementBlock": "Database/Blocks/test-mint", "ZoomSize": 6,
            "Unopen": {"Prefab": "Database/Test/cover", "InstallPosition": [20, 0], "InstallDelay": 0.5}})"},
    };
};

TEST_F(AreaTest, AClosedDistrictWaitsUnderItsCloudsForItsBlock) {
    Boot();
    ASSERT_EQ(All<UnopenLock>().size(), 1u);
    UnopenLock& lock = *All<UnopenLock>().front();
    EXPECT_FALSE(lock.IsReady());
    // A click on a lock that is not ready must leave the save untouched, hence the check of
    // HasEntry right after it.
    lock.Click();
    EXPECT_FALSE(District().HasEntry());
    EXPECT_EQ(All<UnopenCloud>().size(), 1u);
    // The cover's JSON gives the cloud no child named Shadow, so finding one shows that it was
    // added at run time.
    EXPECT_EQ(All<UnopenCloud>().front()->Owner().Find("Shadow") != nullptr, true);
    EXPECT_TRUE(All<BlockSite>().empty()) << "the district is not open";
}

TEST_F(AreaTest, TheSignTurnsReadyAfterItsBlockIsBuiltLiveAndNotOnARebuild) {
    Boot();
    UnopenLock& lock = *All<UnopenLock>().front();
    User().AddCurrency(1, "50");
    Block(901).Buy();
    EXPECT_FALSE(lock.IsReady()) << "the crate is still shut";
    // The crate comes after three half-second steps, 1.5 s in all, so 1.6 s is just past its
    // arrival and the lookup of "crate" finds it.
    Wait(1.6f);
    // Setting state 3 directly skips the tap. The block counts as built about a second later,
    // which the next wait covers.
    Stage::FindAll("crate").front()->Require<BuildBox>().ChangeState(3);
    Wait(1.1f);
    EXPECT_TRUE(lock.IsReady());
    EXPECT_EQ(cameras.back(), "active 0");

    Block(901).Build(true);  // As the next start would.
    EXPECT_TRUE(lock.IsReady());
}

TEST_F(AreaTest, TheReadySignOpensTheDistrictOnAnyReleaseAfterTwoSeconds) {
    // The managers must not run yet: the mint has to be owned before they read the save, or the
    // lock would start closed.
    Boot(false);
    OwnMint();
    BlockManager::Instance->Init();
    AreaManager::Instance->Init();
    UnopenLock& lock = *All<UnopenLock>().front();
    ASSERT_TRUE(lock.IsReady()) << "ready at once, with no animation";
    EXPECT_TRUE(cameras.empty());

    lock.Click();
    EXPECT_TRUE(District().HasEntry()) << "saved before anything is shown";
    EXPECT_THAT(cameras, testing::ElementsAre("follow 2"));
    Frames(2);
    ASSERT_EQ(All<UnopenTouch>().size(), 1u);
    // This release comes a few frames after the click, well inside the two seconds, and must be
    // ignored. The same gesture after the wait is accepted.
    Release();
    EXPECT_EQ(All<UnopenCloud>().size(), 1u) << "too early";
    Wait(2);
    Release();
    Wait(1.1f);
    EXPECT_TRUE(All<UnopenCloud>().empty());

    // 0.5 s of the district's delay, then the area: 0.5 s, no earlier decorations, 0.5 s, the lamp, 1 s.
    Wait(1.2f);
    // The steps add up to 0.5 + 0.5 + 0.5 + 1 = 2.5 s. The waits of 1.1 and 1.2 s make 2.3 s, so
    // no banner yet; another 0.3 s makes 2.6 s and it has appeared.
    EXPECT_TRUE(banners.empty());
    Wait(0.3f);
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(cameras.back(), "active 0");
    EXPECT_TRUE(All<BlockSite>().empty()) << "the mint is owned, so it has no plot";
}

TEST_F(AreaTest, ADecorationWithAnActionAnswersATapWithItsOwnMotion) {
    Boot();
    GameAreaDecoration row;
    row.Template = &Assets::Get<DecorationTemplate>("Database/Test/bell");
    row.InstallPosition = Vec3(4, 2, 0);
    row.UseAction = true;
    DecorationRoot& bell = DecorationRoot::Place(row, nullptr, true);
    // One frame lets the new animator enter its first state before it is asked about.
    Frames(1);
    ASSERT_TRUE(bell.GetAnimator()->IsIn("Still"));
    bell.Visual()->Require<Developer_DecorationAction>().Click();
    Frames(1);
    EXPECT_TRUE(bell.GetAnimator()->IsIn("Ring"));
    // Ring lasts 0.5 s and leaves at its end, so 0.6 s is enough to be back in Still.
    Wait(0.6f);
    EXPECT_TRUE(bell.GetAnimator()->IsIn("Still"));
}

TEST_F(AreaTest, AnOpenDistrictStandsAtOnceWithThePlotsOfItsMissingBlocks) {
    Boot(false);
    // The open area goes into the save before the managers start, so the district is restored and
    // not opened live: no lock, no banner and no camera move.
    User().AddOpenArea(900);
    BlockManager::Instance->Init();
    AreaManager::Instance->Init();
    EXPECT_TRUE(All<UnopenLock>().empty());
    ASSERT_EQ(All<BlockSite>().size(), 1u);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(cameras.empty());

    User().AddCurrency(1, "50");
    Block(901).Buy();
    // The plot goes within a frame of the purchase, long before the crate would appear.
    Frames(1);
    EXPECT_TRUE(All<BlockSite>().empty());
}

}  // namespace
