/*
 * Lays sprites over each other and checks which colour ends up in front and how many draw calls
 * that takes. Sorting layer decides first, then sorting order, then the lower y, then the later
 * creation; a sorting group takes part with its own values and sorts its children inside. Sprites
 * can share a call as long as nothing that needs its own has to be drawn between them.
 */
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "support/DrawingTest.h"

using DrawOrderTest = DrawingTest;

TEST_F(DrawOrderTest, LayerThenOrderThenHeightThenAgeAndGroupsAsOne) {
    // Doubled braces become single ones. The extra fields follow the sprite and so begin with a
    // comma; those of group stand first and have none.
    const auto sprite = [](const char* color, float y, const char* fields = "") {
        return fmt::format(R"({{"name": "{0}", "position": [0, {1}], "SpriteRenderer": {{"sprite": "Test/{0}"{2}}}}})",
                           color, y, fields);
    };
    const auto group = [](float y, const char* fields, const std::string& children) {
        return fmt::format(R"({{"name": "Group", "position": [0, {}], "SortingGroup": {{{}}}, "children": [{}]}})", y,
                           fields, children);
    };
    const char* high = R"(, "sortingOrder": 9)";
    // In each scene green is in front.
    const std::pair<std::string, std::string> scenes[] = {
        {sprite("red", 0), sprite("green", 0)},
        {sprite("green", -0.1f), sprite("red", 0.1f)},
        {sprite("green", 0.1f), sprite("red", 0, R"(, "sortingOrder": -1)")},
        {sprite("green", 0), sprite("red", 0, R"(, "sortingLayer": "Shadow", "sortingOrder": 9)")},
        {sprite("green", 0), group(0.1f, "", sprite("red", -0.3f, high))},
        {group(0.1f, R"("sortingOrder": 1)", sprite("green", 0)), sprite("red", 0)},
        {group(0, "", sprite("green", 0, high) + "," + sprite("red", -0.1f)), sprite("blue", 0.1f)},
        {group(0, "", sprite("green", 0) + "," + group(0, R"("sortingOrder": -1)", sprite("red", 0, high))),
         sprite("blue", 0.1f)},
        {sprite("green", 0, high), group(0.1f, R"("enabled": false, "sortingOrder": 20)", sprite("red", 0))},
    };
    AddCamera();
    // In turn: later creation, lower y, order before y, layer before order, a group behind a
    // sprite despite its child's 9, the group's own order, children sorted inside, a nested group
    // placed by its own -1, and a switched-off group whose 20 does not count.
    for (const auto& [first, second] : scenes) {
        Object& scene = Spawn(R"({"children": [)" + first + "," + second + "]}");
        Draw();
        EXPECT_THAT(ColorAt(0, 0), IsAbout(0x00ff00)) << first << second;
        // The scenes share the same spot, so this one must not cover the next.
        scene.SetActive(false);
    }
}

TEST_F(DrawOrderTest, QuadsTakeTheirPlaceAndShareDrawCallsWhereTheOrderAllows) {
    AddCamera();
    // Created front to back: green with a shader, then red behind and blue between them.
    Object& green = Spawn(R"({"position": [0, -0.2], "SpriteRenderer": {"sprite": "Test/green",
                              "material": "Art/Materials/bar-progress"}})");
    // At 1 the bar shader shows the whole sprite.
    green.Require<SpriteRenderer>().OwnMaterial().SetFloat("_Progress", 1);
    Spawn(R"({"position": [0, 0.2], "SpriteRenderer": {"sprite": "Test/red"}})");
    Spawn(R"({"position": [0, 0], "SpriteRenderer": {"sprite": "Test/blue"}})");
    Draw();
    EXPECT_THAT(ColorAt(0, 0), IsAbout(0x00ff00));
    // Green ends at 0.3, blue at 0.5 and red at 0.7.
    EXPECT_THAT(ColorAt(0, 0.45f), IsAbout(0x0000ff));
    EXPECT_THAT(ColorAt(0, 0.6f), IsAbout(0xff0000));
    // Red and blue come together.
    EXPECT_EQ(Rendering::LastStats().drawCalls, 2);

    // Now the shaded green stands between them: three calls.
    green.SetPosition(Vec2(0, 0.1f));
    Draw();
    EXPECT_THAT(ColorAt(0, -0.4f), IsAbout(0x0000ff));
    EXPECT_THAT(ColorAt(0, 0.55f), IsAbout(0x00ff00));
    EXPECT_EQ(Rendering::LastStats().drawCalls, 3);
}
