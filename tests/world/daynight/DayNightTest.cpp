/*
 * Moves the day clock by writing CurrentTime and checks that the light and the window sprites
 * follow it. A frame after each write lets the clock work out whether it is night, and the
 * listeners react from there. Objects spawned during the night take its look at once, while a
 * later change fades over about a second.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "world/WorldFixture.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/daynight/Light.h"

namespace {

using TimeType = GameBuilderTimeSettings::TimeType;

class DayNightTest : public WorldFixture {
protected:
    DayNightTest() {
        AddContent("Test/tint.json", R"({"class": "Material"})");
        AddContent("Test/lights.json", R"({"LightManager": {"lightColorController": "Controller"}, "children": [
            {"name": "Controller", "LightColorController": {}, "children": [
                {"name": "Tint", "MaterialColorSetter": {"gradient": ["#ffffff", "#000000"],
                                                         "materials": ["Test/tint"]}}]}]})");
        AddContent("Test/window.json", R"({"TimeSprite": {"daySr": "Day", "nightSr": "Night"}, "children": [
            {"name": "Day", "SpriteRenderer": {}}, {"name": "Night", "SpriteRenderer": {}}]})");
    }
    static GameBuilderTimeSettings& Clock() { return Database().TimeSettings(); }
    // The gradient runs from white to black, so the red channel alone tells the hour: 1 is full
    // day and 0 is full night.
    static float Tint() { return Assets::Get<Material>("Test/tint").GetColor("_Color").r; }
    void GoToNight() {
        Clock().CurrentTime = Clock().DayPerSeconds * 0.75f;
        Frames(1);
        // A failed ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(Clock().IsNight());
    }
};

TEST_F(DayNightTest, TheLightAndTheWindowsTakeTheHoursLookAtOnceThenFollowIt) {
    Boot(false);
    GoToNight();
    // Spawned after nightfall on purpose, so their first look must come from the current hour and
    // not from a change they witnessed.
    Object& lights = Spawn(R"({"extends": "Test/lights"})");
    Object& window = Spawn(R"({"extends": "Test/window"})");
    EXPECT_FLOAT_EQ(Tint(), 0) << "night, with no dusk to wait for";
    EXPECT_FLOAT_EQ(window.Find("Day")->Get<SpriteRenderer>()->color.a, 0);
    EXPECT_FLOAT_EQ(window.Find("Night")->Get<SpriteRenderer>()->color.a, 1);

    Clock().CurrentTime = Clock().DayPerSeconds;  // The day rolls over.
    Frames(1);
    EXPECT_FALSE(Clock().IsNight());
    EXPECT_LT(Clock().CurrentTime, 1) << "the overshoot is dropped";
    // Half a second lands in the middle of the fade, hence the open range for the tint. With the
    // next 0.6 s, 1.1 s have passed and the fade is over.
    Wait(0.5f);
    EXPECT_GT(Tint(), 0.2f);
    EXPECT_LT(Tint(), 1);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Tint(), 1);
    EXPECT_FLOAT_EQ(window.Find("Day")->Get<SpriteRenderer>()->color.a, 1);
    EXPECT_FLOAT_EQ(window.Find("Night")->Get<SpriteRenderer>()->color.a, 0);
    EXPECT_TRUE(lights.Get<LightManager>()->IsOn());
}

TEST_F(DayNightTest, HalfTheDayIsStillDay) {
    Boot(false);
    EXPECT_FALSE(Clock().IsNight()) << "a new player starts in the morning";
    // With the clock stopped, the frame cannot push the time past the boundary, so exactly
    // DayRatio of the day is tested. One second more is night.
    Clock().TimeSpeed = 0;
    Clock().CurrentTime = Clock().DayPerSeconds * Clock().DayRatio;
    Frames(1);
    EXPECT_FALSE(Clock().IsNight());
    Clock().CurrentTime += 1;
    Frames(1);
    EXPECT_TRUE(Clock().IsNight());
}

}  // namespace
