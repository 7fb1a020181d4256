/*
 * Exercises small engine-level helpers one by one: singletons, the back key, row pools, weighted
 * picks, music, screen layout and Bezier movement. Most tests spawn an object from a JSON text,
 * let frames or time pass so that the components can react, and then read the result from the
 * object or from Prefs. Two small components stand in for game code, one as a listener of the back
 * key and one as a row of a pool.
 */
#include "core/audio/GameAudioManager.h"
#include "core/backkey/BackKeyManager.h"
#include "core/bezier/BazierMath.h"
#include "core/bezier/BezierTransform.h"
#include "core/pools/UIPoolItem.h"
#include "core/random/QvRandom.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class UtilityTest : public EngineTest, public Tracked {
protected:
    // Sends press and release together, then gives the frames in which the listener is called.
    void PressEscape() {
        Input::SendKey(Key::Escape, true);
        Input::SendKey(Key::Escape, false);
        Frames(2);
    }
};

TEST_F(UtilityTest, ASecondSingletonDestroysItsObjectUntilTheFirstIsGone) {
    // Handles instead of references, since the test asks about objects that may already be
    // destroyed.
    const Handle<Object> first = Spawn(R"({ "BackKeyManager": {} })");
    const Handle<Object> second = Spawn(R"({ "BackKeyManager": {} })");
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&BackKeyManager::Instance->Owner(), first.Get());

    first->Destroy();
    // Destroying takes effect with the frame; only then is Instance empty and free for the third
    // object.
    Frames();
    EXPECT_FALSE(BackKeyManager::Instance);
    const Object& third = Spawn(R"({ "BackKeyManager": {} })");
    EXPECT_EQ(&BackKeyManager::Instance->Owner(), &third);
}

// Puts a BackKeySystem on its own object and listens to it. Closing means switching the object
// off, so the test can read from IsActive who got the key.
class Closable final : public Component, public IBackKeyListener {
    void OnCreate() override { Owner().Add<BackKeySystem>().SetListener(this); }
    void OnBackKey() override { Owner().SetActive(false); }
};

TEST_F(UtilityTest, EscapeReachesOnlyTheListenerEnabledLast) {
    Object& manager = Spawn(R"({ "BackKeyManager": {} })");
    Object& older = Object::Create("Older").Add<Closable>().Owner();
    Object& newer = Object::Create("Newer").Add<Closable>().Owner();
    // Switching it off and on makes the older object the one enabled last. It must get the key
    // although the other was created later, and one press must close only one of them.
    older.SetActive(false);
    older.SetActive(true);

    PressEscape();
    EXPECT_FALSE(older.IsActive());
    EXPECT_TRUE(newer.IsActive());

    manager.Destroy();
    Frames();
    newer.SetActive(false);  // Logs no error, though the manager went first.
}

// Keeps what the pool hands it, so a test can return the row through its record, read its number
// and count how often it was put to sleep. WakeUp checks that the pool activates the object before
// calling it.
class NumberRow final : public Component, public IPoolItem {
public:
    void SetPoolObject(UIObjectItem& object) override { record = &object; }
    void SetPoolItemData(const PoolItemData& data) override { number = data.Value<int>(); }
    void WakeUp() override { EXPECT_TRUE(Owner().IsActiveSelf()); }
    void Sleep() override { ++sleeps; }

    UIObjectItem* record = nullptr;
    int number = 0;
    int sleeps = 0;
};

std::vector<int> NumbersOf(const std::vector<NumberRow*>& rows) {
    std::vector<int> numbers;
    for (const NumberRow* row : rows) numbers.push_back(row->number);
    return numbers;
}

TEST_F(UtilityTest, AListReusesItsEarliestIdleRows) {
    // The registry may already hold the name, for instance when the tests are repeated in one
    // process.
    if (!TypeRegistry::Get().Find("NumberRow")) TypeRegistry::Get().Add<NumberRow>();
    AddContent("Row.json", R"({ "NumberRow": {} })");
    Object& list = Spawn(R"({ "UIPoolItem": { "prefab": "Row", "scrollToFrontOnClear": true } })");
    UIPoolItem& pool = list.Require<UIPoolItem>();

    pool.Fill(std::vector{1, 2, 3});
    // These pointers stay good for the whole test because the pool switches rows off and reuses
    // them; it does not destroy them.
    const std::vector<NumberRow*> rows = list.GetAllInChildren<NumberRow>();
    rows[1]->record->ReturnToPool();
    pool.Pop(PoolItemData(4));
    // The 4 lands in the second place, where the returned row was, and not behind the 3. Idle rows
    // are not found by this search.
    EXPECT_THAT(NumbersOf(list.GetAllInChildren<NumberRow>()), ElementsAre(1, 4, 3));

    pool.Fill(std::vector{5});
    pool.Fill(std::vector{6});
    EXPECT_THAT(NumbersOf(list.GetAllInChildren<NumberRow>()), ElementsAre(6));
    // Still the three rows of the first Fill, two of them idle.
    EXPECT_EQ(list.Children().size(), 3u);
    EXPECT_EQ(rows[2]->sleeps, 1) << "an idle row is not put to sleep again";
}

TEST_F(UtilityTest, PickersFollowTheirWeights) {
    // Weights of zero or below count as nothing, so the total is 1 + 3 = 4 and index 0 gets a
    // quarter of the picks.
    const QvIntRandom weighted({1, 0, -4, 3});
    const QvRandom thirtyPercent(30.0f);
    std::array<int, 4> counts{};
    int hits = 0;
    for (int i = 0; i < 4000; ++i) {
        ++counts.at(weighted.PickIndex());
        hits += thirtyPercent.Pick();
    }
    // The margin of 100 is more than three standard deviations, which are about 27 here and 29 for
    // the 30 percent of 4000 below.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1] + counts[2], 0);
    EXPECT_NEAR(hits, 1200, 100);
    // With no weight above zero there is nothing to pick, and that throws.
    EXPECT_THROW(QvIntRandom({0, 0}).PickIndex(), std::logic_error);
}

TEST_F(UtilityTest, ATuneEndsOnceAndVolumesAreStored) {
    // Stored before the manager exists, so the value it reports below must have come from Prefs.
    Prefs::SetFloat("SFXVolume", 0.25f);
    GameAudioManager& audio = Spawn(R"({ "GameAudioManager": {} })").Require<GameAudioManager>();
    AudioClip& clip = Assets::Get<AudioClip>("Audio/Effects/reward");
    int ends = 0;
    float position = 0;
    GameAudioManager::OnAudioBGMEnded.Subscribe(this, [&] { ++ends; });
    GameAudioManager::OnAudioBGMTimer.Subscribe(this, [&](float, float now) { position = now; });

    audio.PlayBGM(&clip);
    // One second more than the clip lasts, which leaves room for the end to be noticed and
    // reported.
    Wait(clip.Length() + 1);
    EXPECT_NEAR(position, clip.Length(), 0.05f);
    audio.PlayBGM(&clip);
    audio.PauseBGM();
    Frames(2);
    // The one end belongs to the first run; pausing the second does not count as an end.
    EXPECT_EQ(ends, 1);

    // Nothing was stored for the music, so it starts at full volume.
    EXPECT_EQ(audio.BGMVolume(), 1);
    EXPECT_EQ(audio.SFXVolume(), 0.25f);
    audio.SetBGMVolume(0.3f);
    EXPECT_EQ(Prefs::GetFloat("BGMVolume"), 0.3f);
}

TEST_F(UtilityTest, PanelsFollowTheSafeAreaAndBackgroundsLeaveIt) {
    Screen::Resize(960, 540);
    const Object& canvas = Spawn(R"({ "Canvas": {}, "children": [
        { "name": "Panel", "anchor": "fill", "SafeArea": { "useRight": false }, "children": [
            { "name": "Back", "anchor": "fill", "UnSafeArea": { "useRight": false } } ] } ] })");
    // Leaves out 60 units at the left and right and 40 in height. With useRight off the panel
    // ignores the right side and reaches 960, while its other edges follow the area.
    Screen::SetSafeArea({{60, 0}, {900, 500}});
    Frames(2);

    const auto expectAt = [&](std::string_view path, const Rect& expected) {
        const Rect actual = canvas.Find(path)->WorldRect();
        EXPECT_LT(glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max), 0.01f) << path;
    };
    expectAt("Panel", {{60, 0}, {960, 500}});
    // The child covers the full screen although its parent has been moved in.
    expectAt("Panel/Back", {{0, 0}, {960, 540}});
}

TEST_F(UtilityTest, WideScreensKeepTheViewsWidthAndTheBackdropCoversIt) {
    Screen::Resize(2000, 1000);
    const Object& scene = Spawn(R"({ "Camera": { "size": 9 }, "CameraStretch": { "cam": "." }, "children": [
        { "name": "Backdrop", "SpriteRenderer": { "sprite": "Art/Icons/coin" }, "SpriteStretch": {} } ] })");
    Frames();
    // Size is half the height. A 16:9 view of size 9 is 32 wide; at twice as wide as high, that
    // width needs a height of 16, so size 8.
    EXPECT_FLOAT_EQ(Camera::Main()->size, 8);
    // The backdrop grows evenly to the longer side of the view: 32 wide here, 18 high on the tall
    // screen below, where the camera keeps its size of 9.
    EXPECT_FLOAT_EQ(scene.Find("Backdrop")->LocalScale().y, 32);

    Screen::Resize(1000, 2000);
    Frames();
    EXPECT_FLOAT_EQ(Camera::Main()->size, 9);
    EXPECT_FLOAT_EQ(scene.Find("Backdrop")->LocalScale().x, 18);
}

TEST_F(UtilityTest, ABezierRunEndsExactlyAtItsLastPoint) {
    // The middle of a three-point curve weighs its points 1/4, 1/2 and 1/4: x = 0.5 + 0.5 and y =
    // 2 / 2.
    EXPECT_EQ(BazierMath::Lerp({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vec3(1, 1, 0));
    const Object& mover =
        Spawn(R"({ "BezierTransform": { "p2": [0, 4], "p3": [8, 4], "p4": [8, 0], "duration": 1 } })");
    Wait(0.5f);
    // Halfway, each inner point weighs 3/8, so y = 3/8 * 4 + 3/8 * 4 = 3.
    EXPECT_NEAR(mover.Position().y, 3, 0.05f);
    Wait(0.6f);
    // Compared exactly: at 1.1 seconds the run is over, and it must set the last point itself
    // instead of stopping near it.
    EXPECT_EQ(mover.Position(), Vec3(8, 0, 0));
    EXPECT_FALSE(mover.Require<BezierTransform>().IsEnabled());
}

}  // namespace
