/*
 * Records the life calls of components in one shared list and compares it with the expected order.
 * The tests spawn objects from JSON, run frames, and switch, destroy, move or reload them in
 * between. Creating and enabling happen inside the call that causes them, starting waits for a
 * frame, and destruction and scene changes take effect in the next frame run. Further tests cover
 * world placement under changing parents, searches and inactive objects.
 */
#include "engine/assets/Schema.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by every Diary and emptied by the fixture's constructor, so that no test sees the entries
// of the one before.
std::vector<std::string> calls;

// Writes down every call of its life as "tag:Call".
class Diary : public Component {
public:
    // Makes the tag settable and Note callable by name from a template's JSON.
    static void Describe(Schema<Diary>& schema) {
        schema.Field("tag", &Diary::tag);
        schema.Method("Note", &Diary::Note);
    }
    void Note(const std::string& text) { calls.push_back(tag + ":" + text); }

    std::string tag;

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
};

class LifetimeTest : public EngineTest {
protected:
    LifetimeTest() {
        TypeRegistry::Get().Add<Diary>();
        calls.clear();
    }
    // Hands over the list and leaves it empty, so each check sees just the calls made since the
    // last one. Called without using the result, it discards what the setup wrote.
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

TEST_F(LifetimeTest, ATemplateIsCreatedWholeThenEnabledAndStartsBeforeItsFirstFrame) {
    Object& made = Spawn(R"({ "name": "Lamp", "Diary": { "tag": "lamp" }, "children": [
        { "name": "Glow", "Diary": { "tag": "glow" } },
        { "name": "Off", "active": false, "Diary": { "tag": "off" } },
        { "name": "Idle", "Diary": { "tag": "idle", "enabled": false } } ] })");
    // The whole tree is created before any part is enabled. The inactive object is not even
    // created yet, while the disabled component is created but not enabled.
    EXPECT_THAT(Calls(), ElementsAre("lamp:Create", "glow:Create", "idle:Create", "lamp:Enable", "glow:Enable"));
    Frames(2);
    EXPECT_THAT(Calls(), ElementsAre("lamp:Start", "glow:Start")) << "once, and never while inactive or disabled";

    Object& off = *made.Find("Off");
    off.SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("off:Create", "off:Enable")) << "inside the call";
    // Switched off again before a frame has run, the component has not started. Its Start is still
    // due and comes in the first frame after the next activation, without a second Create.
    off.SetActive(false);
    EXPECT_THAT(Calls(), ElementsAre("off:Disable"));
    Frames();
    EXPECT_THAT(Calls(), IsEmpty()) << "not started while inactive";
    off.SetActive(true);
    Frames();
    EXPECT_THAT(Calls(), ElementsAre("off:Enable", "off:Start"));

    made.Find("Idle")->Require<Diary>().SetEnabled(true);
    EXPECT_THAT(Calls(), ElementsAre("idle:Enable"));
}

TEST_F(LifetimeTest, AComponentAddedToAnActiveObjectLivesAtOnce) {
    Object& object = Object::Create("Plain");
    object.Add<Diary>().tag = "late";
    // The tag is set after Add returns, so its calls name nobody.
    EXPECT_THAT(Calls(), ElementsAre(":Create", ":Enable"));

    Object& asleep = Object::Create("Asleep");
    asleep.SetActive(false);
    asleep.Add<Diary>();
    // On an inactive object even Create waits for the activation.
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(LifetimeTest, DestructionWaitsForTheEndOfTheFrameAndDisablesFirst) {
    Object& made =
        Spawn(R"({ "Diary": { "tag": "root" }, "children": [ { "name": "Leaf", "Diary": { "tag": "leaf" } } ] })");
    Diary& leaf = made.Find("Leaf")->Require<Diary>();
    const Handle<Diary> leafHandle = leaf;
    const Handle<Object> madeHandle = made;
    Calls();

    leaf.Destroy();
    EXPECT_TRUE(leafHandle) << "until the frame ends";
    Frames();
    // Destroy was called before the first frame, yet the leaf still starts in it, and then is
    // disabled and destroyed at its end.
    EXPECT_THAT(Calls(), ElementsAre("root:Start", "leaf:Start", "leaf:Disable", "leaf:Destroy"));
    EXPECT_FALSE(leafHandle);
    EXPECT_TRUE(madeHandle) << "one component goes alone";

    made.Destroy();
    // The object can still be used until the frame has run, and it already says that it is doomed.
    EXPECT_TRUE(made.IsDoomed());
    Frames();
    EXPECT_THAT(Calls(), ElementsAre("root:Disable", "root:Destroy"));
    EXPECT_FALSE(madeHandle);
}

TEST_F(LifetimeTest, TheOldSceneIsGoneBeforeTheNewOneIsCreatedButKeptObjectsStay) {
    AddContent("Scenes/First.json", R"({ "children": [ { "name": "Old", "Diary": { "tag": "old" } } ] })");
    AddContent("Scenes/Second.json", R"({ "children": [ { "name": "New", "Diary": { "tag": "new" } } ] })");
    Scenes::Load("First");
    Frames();
    Object& kept = Object::Create("Kept");
    kept.KeepAcrossScenes();
    kept.Add<Diary>().tag = "kept";
    Frames();
    Calls();

    Scenes::Load("Second");
    EXPECT_EQ(Scenes::Current(), "First") << "between frames";
    Frames();
    // The old scene is taken down completely before the first new object is created. The kept
    // object writes nothing, as it is neither disabled nor created again.
    EXPECT_THAT(Calls(), ElementsAre("old:Disable", "old:Destroy", "new:Create", "new:Enable"));
    EXPECT_EQ(Scenes::Current(), "Second");
    EXPECT_EQ(Stage::FindAll("Kept").size(), 1u);
    EXPECT_TRUE(Stage::FindAll("Old").empty());
}

TEST_F(LifetimeTest, ReparentingAppendsKeepsTheWorldPlacementAndStaysPutUnderTheSameParent) {
    Object& a = Spawn(R"({ "position": [1, 2], "scale": 2, "children": [ { "name": "X" }, { "name": "Y" } ] })");
    Object& b = Spawn(R"({ "position": [-3, 0], "children": [ { "name": "Z" } ] })");
    Object& x = *a.Find("X");
    x.SetLocalPosition(Vec2(1, 0));
    x.SetParent(&a);
    EXPECT_EQ(x.SiblingIndex(), 0) << "the same parent keeps the place";

    x.SetParent(&b);
    EXPECT_EQ(x.SiblingIndex(), 1);
    // Under a, at (1, 2) with scale 2, the local (1, 0) lies at 1 + 2 * 1 = 3 in the world. Under
    // b, at x = -3, the same place needs a local x of 3 + 3 = 6.
    EXPECT_EQ(x.Position(), Vec3(3, 2, 0));
    EXPECT_EQ(x.LocalPosition(), Vec3(6, 2, 0));
    EXPECT_EQ(x.WorldScale(), Vec3(2));

    Object& y = *a.Find("Y");
    y.SetParent(&b, Keep::Local);
    // Keeping the local place instead, Y stays at zero below its parent and so jumps to where b
    // is.
    EXPECT_EQ(y.Position(), Vec3(-3, 0, 0));
}

TEST_F(LifetimeTest, AWorldPlaceIsUndoneThroughEachObjectAboveAsItStandsNow) {
    Object& top = Spawn(R"({ "children": [ { "name": "Mid", "children": [ { "name": "Mover" } ] } ] })");
    Object& mid = *top.Find("Mid");
    Object& mover = *mid.Find("Mover");
    const Vec3 place(1.1f, -2.3f, 0.7f);
    mover.SetPosition(place);
    // Compared exactly: going through parents at the origin must not add rounding errors.
    EXPECT_EQ(mover.LocalPosition(), place) << "under objects at the origin, the very same numbers";

    // Whatever changes above, after the place was last set, is undone the next time.
    const auto expectPlaced = [&](const char* change) {
        mover.SetPosition(place);
        // Rotation and scale bring rounding with them, so here a small distance is allowed.
        EXPECT_NEAR(glm::length(mover.Position() - place), 0, 1e-5) << change;
    };
    top.SetLocalPosition(Vec3(4, 5, 0));
    expectPlaced("the top moved");
    EXPECT_EQ(mover.LocalPosition(), place - Vec3(4, 5, 0));
    mid.SetLocalRotation(Vec3(0, 0, 90));
    expectPlaced("the middle turned");
    mid.SetLocalRotation(Vec3(0));
    top.SetLocalPosition(Vec3(0));
    mid.SetLocalScale(Vec3(2));
    expectPlaced("the middle grew");
    // A parent twice as large needs half the local offset.
    EXPECT_EQ(mover.LocalPosition(), place / 2.0f);
    mid.SetLocalScale(Vec3(1));
    // With pivot 0 and size 2 the top's rectangle reaches from 0 to 2, and anchors of (1, 1) move
    // the middle to its far corner.
    top.SetAnchoring({.pivot = Vec2(0), .size = Vec2(2)});
    mid.SetAnchoring({.min = Vec2(1, 1), .max = Vec2(1, 1)});
    expectPlaced("the middle is anchored at the top's corner");
    mid.SetAnchoring({});
    top.SetAnchoring({});
    mover.SetPosition(place);
    // Exact again, which shows that nothing of the earlier parents' placement was kept.
    EXPECT_EQ(mover.LocalPosition(), place) << "all at the origin again";
}

TEST_F(LifetimeTest, SearchesIncludeTheObjectAndOptionallyTheInactive) {
    Object& made = Spawn(R"({ "Diary": {}, "children": [ { "name": "Off", "active": false, "Diary": {},
        "children": [ { "name": "Deep", "Diary": {} } ] } ] })");
    EXPECT_EQ(made.GetInChildren<Diary>(), made.Get<Diary>());
    // Deep is active itself but sits below an inactive object, so it is left out as well.
    EXPECT_EQ(made.GetAllInChildren<Diary>().size(), 1u);
    EXPECT_EQ(made.GetAllInChildren<Diary>(Inactive::Include).size(), 3u);
    // The search upwards starts at the object itself, so Deep finds its own component and not its
    // parent's.
    EXPECT_EQ(made.Find("Off/Deep")->GetInParents<Diary>(), made.Find("Off/Deep")->Get<Diary>());
}

TEST_F(LifetimeTest, MethodsAndSubscriptionsWorkOnInactiveObjects) {
    Object& made = Spawn(R"({ "active": false, "Diary": { "tag": "asleep" } })");
    Event<> poke;
    Diary& diary = made.Require<Diary>();
    // Inactivity stops the frame-driven calls, but neither direct calls nor events.
    poke.Subscribe(&diary, [&] { diary.Note("Poked"); });
    poke.Raise();
    EXPECT_THAT(Calls(), ElementsAre("asleep:Poked"));
}

}  // namespace
