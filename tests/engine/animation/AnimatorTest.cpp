/*
 * Runs animator controllers written as JSON on small spawned objects and checks what they write,
 * when they change state and which events they raise. Most tests call Make, which wraps the
 * controller text in a fixed hierarchy and keeps pointers to its parts. They then set parameters,
 * let time or frames pass and read the result from the Puppet, whose fields are track targets and
 * whose methods are event targets. The last test loads broken controllers instead and looks at the
 * reported errors.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Random.h"
#include "support/EngineTest.h"

namespace {

// Tolerance for values that depend on summed frame times.
constexpr float close = 1e-3f;

// Tracks and events find these members by the names given in Describe, so renaming one there
// breaks the controllers below.
struct Puppet final : Component {
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("color", &Puppet::color);
        schema.Field("text", &Puppet::text);
        schema.Field("prop", &Puppet::prop);
        schema.Method("Note", &Puppet::Note);
        schema.Method("Hide", &Puppet::Hide);
    }
    void Note(const std::string& note) { notes += note; }
    void Hide() { Owner().SetActive(false); }

    Color color;
    std::string text = "authored";
    // Points at an asset, so that a track can key a reference; null is its authored value.
    LayerSettings* prop = nullptr;
    std::string notes;
};

// Sets "Done" after some frames, which it counts.
struct CountFrames final : StateBehaviour {
    static void Describe(Schema<CountFrames>& schema) { schema.Field("frames", &CountFrames::frames); }
    void OnEnter(Animator& animator) override { animator.Owner().Require<Puppet>().Note("in "); }
    // Counts down before it compares, so with frames at 4 the fourth update gives 0 and sets Done.
    // The count lives in the behaviour itself, so two animators sharing one instance would use it
    // up together.
    void OnUpdate(Animator& animator, float) override { animator.SetBool("Done", --frames == 0); }
    void OnExit(Animator& animator) override { animator.Owner().Require<Puppet>().Note("out"); }

    int frames = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // The types must be registered before any JSON that names them is read.
    AnimatorTest() { TypeRegistry::Get().Add<Puppet, CountFrames>(); }

    // Takes the members of the controller without their outer braces. Body's position (1, 2) and
    // scale 2 are the authored values that the tests expect to be added to, multiplied or given
    // back.
    static std::string Json(std::string_view controller) {
        return R"({"Puppet": {}, "Animator": {"controller": {)" + std::string(controller) + R"(}},
            "children": [{"name": "Body", "position": [1, 2], "scale": 2, "children": [{"name": "Hat"}]}]})";
    }
    // Sets the three pointers, which are null until then, so it comes before anything that uses
    // them.
    void Make(std::string_view controller) {
        Object& root = Spawn(Json(controller));
        animator = root.Get<Animator>();
        puppet = root.Get<Puppet>();
        body = root.Find("Body");
    }

    Animator* animator = nullptr;
    Puppet* puppet = nullptr;
    Object* body = nullptr;
};

TEST_F(AnimatorTest, KeysPlacementAndFieldsAndGivesThemBack) {
    // A plus adds to the authored value and a star multiplies it. There is no Tail in the
    // hierarchy: the question mark lets its track pass, while a missing object without one is an
    // error, as the last test shows for Nose.
    Make(R"("states": {
        "Busy": {"length": 2, "to": {"Rest": "Calm"}, "tracks": {
            "Body:position.y+": [0, 4], "Body:scale*": {"ease": "InQuad", "keys": [[0, 1], [2, 5]]},
            "Hat:active": false, "Tail?:rotation": 10, "Puppet.color.a": [[0, 1], [1, 0.2]],
            "Puppet.text": ["a", "b", "c"], "Puppet.prop": "Engine/Layers"}},
        "Rest": {"tracks": {"Body:position.x": 9}}})");
    // Halfway through the 2 seconds, y is the authored 2 plus half of 4, so 4. InQuad at 0.5 is
    // 0.25, which takes the scale factor from 1 to 2, and 2 times the authored 2 is 4.
    Wait(1);
    EXPECT_NEAR(body->LocalPosition().y, 4, close);
    EXPECT_NEAR(body->LocalScale().x, 4, close);
    EXPECT_NEAR(puppet->color.a, 0.2f, close);
    EXPECT_FALSE(body->Find("Hat")->IsActive());
    EXPECT_EQ(puppet->text, "b");
    EXPECT_EQ(puppet->prop, Assets::FindAny("Engine/Layers"));

    animator->SetBool("Calm", true);
    Frames();
    // Rest keys only x, so all that Busy wrote must return to its authored value: y to 2, scale to
    // 2, the hat to active, the text and the asset too.
    EXPECT_EQ(body->LocalPosition(), Vec3(9, 2, 0));
    EXPECT_EQ(body->LocalScale().x, 2);
    EXPECT_TRUE(body->Find("Hat")->IsActive());
    EXPECT_EQ(puppet->text, "authored");
    EXPECT_EQ(puppet->prop, nullptr);
}

TEST_F(AnimatorTest, FollowsConditionsTriggersAndTheClipsEnd) {
    Make(R"("any": {"Hop": "Tap"},
        "states": {"Idle": {"to": {"Walk": "Speed > 0.1 && !Tired || State == 2"}}, "Walk": {},
                   "Hop": {"length": 0.5, "to": {"Idle": "end"}}},
        "layers": {"Eyes": {"states": {"Open": {"to": {"Shut": "Tap"}}, "Shut": {}}}})");
    // Tired makes the first half of Walk's condition false and State is not yet 2, so Idle stays.
    // No condition mentions Unknown, and setting it must not disturb anything.
    animator->SetFloat("Speed", 1);
    animator->SetBool("Tired", true);
    animator->SetInt("Unknown", 1);
    Frames(2);
    EXPECT_TRUE(animator->IsIn("Idle"));
    // One trigger moves both layers. The second tap comes 0.4 seconds into Hop and has to start it
    // over: 0.4 seconds later a Hop of 0.5 that had run on would be finished.
    for (int tap = 0; tap < 2; ++tap) {
        animator->SetTrigger("Tap");
        Wait(0.4f);
        EXPECT_TRUE(animator->IsIn("Hop") && animator->IsIn("Shut"));
    }
    Wait(0.2f);
    EXPECT_TRUE(animator->IsIn("Idle"));
    // Enough by itself although Tired is still true, because && binds more tightly than ||.
    animator->SetInt("State", 2);
    Frames();
    EXPECT_TRUE(animator->IsIn("Walk"));
}

TEST_F(AnimatorTest, RaisesEachEventOncePerPass) {
    Make(R"j("states": {
        "Loop": {"loop": true, "events": [[0, "Puppet.Note(a)"], [0.5, "Puppet.Note(b)"]]},
        "Once": {"events": [[0, "Puppet.Note(c)"], [0.5, "Puppet.Note(d)"]], "to": {"Leave": "time > 2"}},
        "Leave": {"events": [[0.1, "Puppet.Hide"], [0.1, "Puppet.Note(x)"]]}})j");
    // No length is given, so the last event, at 0.5, ends the pass. At 0 comes a, at 0.5 the b of
    // the first pass and the a of the second, at 1 again b and a: ababa.
    Wait(1.1f);
    EXPECT_EQ(puppet->notes, "ababa");
    // Without loop, c and d come once although the state lasts beyond its clip. Time in the
    // condition counts clip lengths, not seconds: more than 2 lengths of 0.5 is reached after 1
    // second, which leaves room for Leave within this wait.
    animator->Play("Once");
    Wait(2);
    EXPECT_EQ(puppet->notes, "ababacd");
    // Body is inactive because Hide switched off its parent. That also stops the event listed next
    // for the same moment, so no x is noted.
    EXPECT_FALSE(body->IsActive());
}

TEST_F(AnimatorTest, OneThatCullsWritesNothingOutOfViewButKeepsTimeAndEvents) {
    // The camera stands at the origin and the object at x 100, far outside its view.
    Spawn(R"({"Camera": {"size": 5}})");
    Object& root = Spawn(R"j({"position": [100, 0], "Puppet": {}, "Animator": {"cullsUnseen": true, "controller": {
        "states": {"Loop": {"length": 1, "loop": true, "tracks": {"Puppet.text": ["a", "b"]},
                            "events": [[0.25, "Puppet.Note(x)"]]}}}}})j");
    const auto& puppet = root.Require<Puppet>();
    Frames();
    EXPECT_EQ(puppet.text, "a") << "it shows itself once, wherever it is";
    Wait(0.6f);
    // At 0.6 seconds the clip is already at b, but nothing is written out of view. The event at
    // 0.25 was raised all the same.
    EXPECT_EQ(puppet.text, "a");
    EXPECT_EQ(puppet.notes, "x");

    // Moving to x 3 brings it into view, where it shows b, its place in the clip by now, instead
    // of starting again from a.
    root.SetPosition(Vec2(3, 0));
    Frames(4);
    EXPECT_EQ(puppet.text, "b") << "it shows where its clip is once it comes into view";
    Wait(1);
    EXPECT_EQ(puppet.notes, "xx");
    EXPECT_EQ(puppet.text, "b");
}

TEST_F(AnimatorTest, ARandomStartLeavesTheGamesChanceAlone) {
    // Takes the first value after the seed and then seeds again. If a random start drew from the
    // same generator, the value read at the end would be a later one.
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);
    for (int i = 0; i < 3; ++i) {
        Spawn(R"({"Puppet": {}, "Animator": {"controller": {"states": {"Sway": {"length": 2, "loop": true,
            "randomStart": true, "tracks": {"Puppet.text": ["a", "b"]}}}}}})");
    }
    Frames(2);
    EXPECT_EQ(Random::Value(), expected) << "scenery that starts its motion anywhere draws nothing the game draws";
}

TEST_F(AnimatorTest, FacesTheWayItLastMoved) {
    // One direction names a clip by its path and the other holds its clip in place, so both forms
    // are covered.
    AddContent("Left.json", R"({"class": "AnimationClip", "tracks": {"Puppet.text": "left"}})");
    Make(R"("states": {"Walk": {"directions": {"left": "Left", "down": {"tracks": {"Puppet.text": "down"}}}}})");
    // The order matters, as each move starts from the direction before it. Standing still shows
    // down at first and later keeps left, a step as small as 0.002 is enough to turn, and a
    // diagonal whose y is only slightly larger does not turn it away from left.
    const std::pair<Vec2, const char*> moves[] = {
        {{0, 0}, "down"}, {{-0.002f, -0.001f}, "left"}, {{0, 0}, "left"}, {{-1, -1.01f}, "left"}, {{0, -1}, "down"}};
    for (const auto& [move, expected] : moves) {
        animator->SetFloat("Move X", move.x);
        animator->SetFloat("Move Y", move.y);
        Frames();
        EXPECT_EQ(puppet->text, expected);
    }
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsOver) {
    Make(R"("states": {"Shut": {"to": {"Open": "Opened"}}, "Open": {}})");
    animator->SetBool("Opened", true);
    Frames();
    // Switching the component off and on must leave the state at Open; the first round of the loop
    // would fail if it went back to Shut.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // True comes first, since the other round loses the state. In that round the parameter has to
    // be forgotten too: were Opened still true, one frame would lead from Shut to Open again.
    for (const bool keepsState : {true, false}) {
        animator->keepsState = keepsState;
        animator->Owner().SetActive(false);
        animator->Owner().SetActive(true);
        Frames();
        EXPECT_EQ(animator->IsIn("Open"), keepsState);
    }
}

TEST_F(AnimatorTest, EachAnimatorRunsItsOwnBehaviours) {
    Make(R"("states": {"Count": {"behaviours": [{"class": "CountFrames", "frames": 4}], "to": {"Rest": "Done"}},
                       "Rest": {}})");
    // Cloned before any frame has run, so both count from 4. With a shared counter Done would come
    // after two frames, and the check after three would fail.
    const Object& twin = animator->Owner().Clone();
    Frames(3);
    EXPECT_EQ(puppet->notes, "in ");
    Frames();
    EXPECT_EQ(puppet->notes, "in out");
    EXPECT_EQ(twin.Require<Puppet>().notes, "in out");
}

TEST_F(AnimatorTest, ReportsWhatCannotBeResolved) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("tracks": {"Nose:scale": 1})", "no object \"Nose\""},
        {R"("tracks": {"Body:Puppet.text": "a"})", "no Puppet to animate on \"Body\""},
        {R"("tracks": {"Puppet.colour": 1})", "no field \"colour\""},
        {R"("tracks": {"size.z": 1})", "no axis \"z\""},
        {R"("tracks": {"Puppet.prop": "Nowhere"})", "no asset \"Nowhere\""},
        {R"("tracks": {"scale": [[1, 1], [0, 2]]})", "time order"},
        {R"("length": 1, "tracks": {"scale": [[2, 1]]})", "after the end"},
        {R"("events": [[0, "Puppet.Dance"]])", "no method \"Dance\""},
        {R"("to": {"Gone": "end"})", "no state \"Gone\""},
        {R"("to": {"Idle": "Speed = 1"})", "is no condition"},
        {R"("directions": {"north": {}})", "is no direction"},
    };
    // Each case goes inside the state Idle of its own content folder. The layers file is written
    // every time because Open is given that folder alone. The message only has to be among the
    // errors, not the sole one.
    for (const auto& [state, message] : cases) {
        TempFolder folder;
        folder.Write("Engine/Layers.json",
                     R"({"class": "LayerSettings", "layers": ["Default"], "sortingLayers": ["Default"]})");
        folder.Write("Broken.json", Json(R"("states": {"Idle": {)" + std::string(state) + "}}"));
        Assets::Open({folder.Path()});
        EXPECT_THAT(Assets::LoadAll(), testing::Contains(testing::HasSubstr(message)));
    }
}

}  // namespace
