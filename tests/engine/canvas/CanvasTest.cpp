/*
 * Lays out canvases on a simulated screen and drives them with a simulated pointer, covering
 * layouts, hit order, buttons, pivots, world anchors and scrolling. Expected places are written in
 * canvas pixels, while input and world rectangles use screen pixels, so the helpers convert at the
 * border. Input is sent first and takes effect in the frames that follow, which is why Press,
 * MoveTo and Release each end with a frame. Tests that read a layout directly run Frames after the
 * spawn.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Refusal.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

// The screen is 1280 x 720, so a canvas pixel is two thirds of a screen pixel.
constexpr float scale = 1280.0f / 1920;

// For example, the canvas point (300, 150) is the screen point (200, 100).
Vec2 OnScreen(Vec2 canvasPoint) {
    return canvasPoint * scale;
}

// The inverse of OnScreen, for a whole rectangle.
Rect CanvasRect(const Object& object) {
    const Rect rect = object.WorldRect();
    return {rect.min / scale, rect.max / scale};
}

// Compares the lower left corner and the size, each within half a canvas pixel, to absorb rounding
// from the scale of two thirds.
MATCHER_P4(IsRect, x, y, width, height, fmt::format("is at ({}, {}) sized {} x {}", x, y, width, height)) {
    const Vec2 size = arg.Size();
    *result_listener << fmt::format("is at ({}, {}) sized {} x {}", arg.min.x, arg.min.y, size.x, size.y);
    return std::abs(arg.min.x - x) < 0.5f && std::abs(arg.min.y - y) < 0.5f && std::abs(size.x - width) < 0.5f &&
           std::abs(size.y - height) < 0.5f;
}

class CanvasTest : public EngineTest {
protected:
    // Spawns a canvas with these children.
    Object& Screen(std::string_view children) {
        // The doubled braces are how fmt writes single ones; the lone pair takes the children.
        return Spawn(fmt::format(R"({{ "Canvas": {{}}, "children": [ {} ] }})", children));
    }
    // Gives the names of what lies under the point, the frontmost first.
    std::vector<std::string> HitsAt(Vec2 canvasPoint) {
        std::vector<Object*> hits;
        Canvas::CollectHits(OnScreen(canvasPoint), hits);
        std::vector<std::string> names;
        for (const Object* hit : hits) names.push_back(hit->Name());
        return names;
    }
    void Press(Vec2 canvasPoint) {
        // The pointer is moved first, so that the press lands on what is under the new point.
        Input::SendPointerMove(OnScreen(canvasPoint));
        Input::SendPointerButton(true, OnScreen(canvasPoint));
        Frames();
    }
    void MoveTo(Vec2 canvasPoint) {
        Input::SendPointerMove(OnScreen(canvasPoint));
        Frames();
    }
    // Sends no move of its own, so the pointer should already have been brought to this point.
    void Release(Vec2 canvasPoint) {
        Input::SendPointerButton(false, OnScreen(canvasPoint));
        Frames();
    }
};

TEST_F(CanvasTest, RowsColumnsAndGridsPlaceTheirChildrenInOrder) {
    const Object& canvas = Screen(R"(
        { "name": "Row", "anchor": "bottom-left", "RowLayout": { "spacing": 10, "padding": 20, "fitWidth": true,
                                                                 "align": "Bottom" }, "size": [0, 200],
          "children": [ { "name": "A", "size": [100, 50] }, { "name": "B", "size": [200, 80] },
                        { "name": "Ignored", "size": [5, 5], "LayoutHint": { "ignore": true } } ] },
        { "name": "Column", "anchor": "top-right", "size": [300, 500],
          "ColumnLayout": { "stretch": true, "align": "Top" },
          "children": [ { "name": "C", "size": [0, 100] },
                        { "name": "D", "LayoutHint": { "grow": 1 } },
                        { "name": "E", "size": [0, 100] } ] },
        { "name": "Grid", "anchor": "center", "size": [330, 400],
          "GridLayout": { "cell": [100, 100], "spacing": [15, 15], "align": "TopLeft" },
          "children": [ { "name": "G1" }, { "name": "G2" }, { "name": "G3" }, { "name": "G4" } ] })");
    Frames();
    const Object& row = *canvas.Find("Row");
    // The width is 20 + 100 + 10 + 200 + 20 = 350, without the ignored child. The height stays as
    // given, as fitWidth concerns the width alone.
    EXPECT_THAT(CanvasRect(row), IsRect(0, 0, 350, 200)) << "fitted to its children and padding";
    EXPECT_THAT(CanvasRect(*row.Find("A")), IsRect(20, 20, 100, 50));
    // It starts after the padding, A and one gap: 20 + 100 + 10 = 130.
    EXPECT_THAT(CanvasRect(*row.Find("B")), IsRect(130, 20, 200, 80));

    const Object& column = *canvas.Find("Column");
    // The column takes x from 1620 to 1920 and y from 580 to 1080. Stretching gives C the full
    // width of 300 in place of its own 0.
    EXPECT_THAT(CanvasRect(*column.Find("C")), IsRect(1620, 980, 300, 100));
    // C and E take 200 of the 500, which leaves 300 for the one child that grows.
    EXPECT_THAT(CanvasRect(*column.Find("D")), IsRect(1620, 680, 300, 300)) << "grown into what is left";
    EXPECT_THAT(CanvasRect(*column.Find("E")), IsRect(1620, 580, 300, 100));

    const Object& grid = *canvas.Find("Grid");
    // Centred on (960, 540), the grid has its left edge at 795 and its top at 740, so the first
    // cell's lower edge is at 640.
    EXPECT_THAT(CanvasRect(*grid.Find("G1")), IsRect(795, 640, 100, 100));
    EXPECT_THAT(CanvasRect(*grid.Find("G3")), IsRect(1025, 640, 100, 100));
    // Three cells and two gaps make exactly 330, the grid's width, so the fourth cell goes one row
    // down: 640 - 115 = 525. A rounding error in that sum would show here as two to a row.
    EXPECT_THAT(CanvasRect(*grid.Find("G4")), IsRect(795, 525, 100, 100)) << "three to a row";
}

TEST_F(CanvasTest, SiblingOrderDecidesHitsAndAMaskClipsThem) {
    Screen(R"(
        { "name": "Back", "anchor": "fill", "Image": {} },
        { "name": "Window", "anchor": "bottom-left", "position": [100, 100], "size": [200, 200], "Mask": {},
          "children": [ { "name": "Big", "size": [1000, 1000], "Image": {}, "Button": {} } ] },
        { "name": "Front", "anchor": "bottom-left", "position": [250, 250], "size": [100, 100], "Image": {} },
        { "name": "Flat", "anchor": "bottom-left", "position": [1000, 500], "scale": [1, 1, 0], "size": [100, 100],
          "Image": {} })");
    Frames();
    // Big is centred in its window and reaches from -300 to 700 both ways, but the mask limits it
    // to the window's 100 to 300.
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Big", "Back"));
    EXPECT_THAT(HitsAt({280, 280}), ElementsAre("Front", "Big", "Back"));
    // This point is inside Big's own rectangle but outside the window, so the mask alone keeps it
    // out.
    EXPECT_THAT(HitsAt({500, 500}), ElementsAre("Back")) << "the masked part takes no hit";
    // Such a scale leaves a transform without an inverse in three dimensions, so the hit must be
    // found without relying on one.
    EXPECT_THAT(HitsAt({1050, 550}), ElementsAre("Flat", "Back")) << "a scale of 0 on z is harmless";
}

TEST_F(CanvasTest, AStillPointerHoversWhatComesUnderItSoonAndAPressAtOnce) {
    Object& screen = Screen(R"(
        { "name": "Lid", "anchor": "bottom-left", "position": [100, 100], "size": [200, 200], "Image": {},
          "Button": {} })");
    MoveTo({200, 200});
    const auto& lid = screen.Find("Lid")->Require<Button>();
    EXPECT_EQ(lid.State(), ControlState::Hovered);

    Object& cover = Spawn(R"({ "name": "Cover", "anchor": "bottom-left", "position": [150, 150], "size": [100, 100],
        "Image": {}, "Button": {} })",
                          &screen);
    const auto& front = cover.Require<Button>();
    // No pointer event is sent after the cover appears, so the hover has to be renewed by the
    // passing of time.
    Wait(0.15f);
    EXPECT_EQ(front.State(), ControlState::Hovered) << "what appeared under the pointer";
    EXPECT_EQ(lid.State(), ControlState::Normal);

    // The reference named front dies with the cover and must not be read from here on.
    cover.Destroy();
    Frames(2);
    EXPECT_EQ(lid.State(), ControlState::Hovered) << "what was under it went";
    Object& second = Spawn(R"({ "name": "Second", "anchor": "bottom-left", "position": [150, 150],
        "size": [100, 100], "Image": {}, "Button": {} })",
                           &screen);
    // There is no wait after the spawn, so the press cannot lean on the renewal of the hover
    // tested above.
    Press({200, 200});
    EXPECT_EQ(second.Require<Button>().State(), ControlState::Pressed) << "a press looks again";
}

TEST_F(CanvasTest, APressOnAGreyButtonIsRefusedWithAShakeAndNoClick) {
    Object& screen = Screen(R"(
        { "name": "Grey", "anchor": "bottom-left", "position": [100, 100], "size": [200, 100], "Image": {},
          "Button": { "interactable": false } },
        { "name": "Taken", "anchor": "bottom-left", "position": [400, 100], "size": [200, 100], "Image": {},
          "Button": { "interactable": false, "refuses": false } },
        { "name": "Open", "anchor": "bottom-left", "position": [700, 100], "size": [200, 100], "Image": {},
          "Button": {} })");
    int clicks = 0;
    int refusals = 0;
    for (const char* name : {"Grey", "Taken", "Open"}) {
        // One counter serves the three buttons, so a click on a grey one would show up in it as
        // well.
        screen.Find(name)->Require<Button>().onClick.Subscribe(&screen, [&clicks] { ++clicks; });
    }
    Refusal::OnRefused.Subscribe(&screen, [&refusals] { ++refusals; });
    // Looks the object up and reads its style afresh on each call, so it gives the shift of the
    // current frame.
    const auto shift = [&](const char* name) { return Canvas::StyleOf(*screen.Find(name))->shift.x; };
    const auto tap = [&](Vec2 point) {
        Press(point);
        Release(point);
    };

    tap({200, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(refusals, 1);
    float widest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        // A shake swings through zero, so a single frame could read almost nothing; the widest of
        // twelve is kept.
        widest = std::max(widest, std::abs(shift("Grey")));
        Frames();
    }
    EXPECT_GT(widest, 3) << "screen pixels";
    Wait(Refusal::shakeSeconds);
    EXPECT_EQ(shift("Grey"), 0) << "it comes to rest where it was";

    tap({500, 150});
    // Gives a shake time to begin, so that the zero below means there was none.
    Frames(3);
    EXPECT_EQ(refusals, 1) << "a choice already taken is no refusal";
    EXPECT_EQ(shift("Taken"), 0);

    tap({800, 150});
    // The open button shows that the clicks are really being heard, which gives the zero above its
    // meaning.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1);
}

TEST_F(CanvasTest, AnImageCanStandItsSpritesOnTheirOwnPivots) {
    // The rabbit is 92 x 150 about (46, 104) from its top left, the sheep 106 x 120 about (53, 74).
    Object& canvas = Screen(R"(
        { "name": "Pose", "anchor": "bottom-left", "position": [500, 300],
          "Image": { "sprite": "Art/Minigames/Mole/popper-rabbit", "spritePivot": true } })");
    Frames();
    Object& pose = *canvas.Find("Pose");
    // The pivot stands on (500, 300). The left edge is 500 - 46 = 454, and the lower edge is 300 -
    // (150 - 104) = 254, as the pivot is measured from the top.
    EXPECT_THAT(CanvasRect(pose), IsRect(454, 254, 92, 150));
    pose.Require<Image>().SetSprite(&Assets::Get<Sprite>("Art/Minigames/Mole/popper-sheep"));
    Frames();
    // In the same way, 500 - 53 = 447 and 300 - (120 - 74) = 254.
    EXPECT_THAT(CanvasRect(pose), IsRect(447, 254, 106, 120)) << "a new sprite brings its own size and pivot";
}

TEST_F(CanvasTest, AWorldAnchorKeepsAPieceOfTheWorldInPlaceUnderTheCanvas) {
    Object& canvas = Screen(R"(
        { "name": "Panel", "position": [300, 200], "scale": 0.5, "children": [
          { "name": "World", "WorldAnchor": { "position": [40, 30, 0] },
            "children": [ { "name": "Tile", "position": [2, 1, 0] } ] } ] })");
    Frames();
    const Object& tile = *canvas.Find("Panel/World/Tile");
    // The anchor's 40 and the tile's own 2; the panel's position and its scale of 0.5 have no part
    // in it.
    EXPECT_NEAR(tile.Position().x, 42, 1e-3);
    EXPECT_NEAR(tile.Position().y, 31, 1e-3);
    EXPECT_NEAR(tile.WorldScale().x, 1, 1e-5) << "world units, whatever the canvas's scale";
    canvas.Find("Panel")->SetLocalPosition(Vec2(-500, 80));
    Frames();
    EXPECT_NEAR(tile.Position().x, 42, 1e-3) << "the interface moving does not move the world";
}

// Shares a view 400 high over a list 2000 high, so the content can travel 1600 and Progress is the
// share of that travelled.
class ScrollTest : public CanvasTest {
protected:
    ScrollTest()
        : canvas(Screen(R"(
            { "name": "View", "anchor": "bottom-left", "position": [0, 0], "size": [400, 400], "Mask": {},
              "Image": {}, "ScrollView": { "content": "List" },
              "children": [ { "name": "List", "anchor": "top", "pivot": [0.5, 1], "size": [400, 2000], "Image": {} } ] })")),
          list(*canvas.Find("View/List")),
          view(canvas.Find("View")->Require<ScrollView>()) {
        Frames();
    }
    // The canvas must stay declared before the other two: members are initialised in this order,
    // and both are found through it.
    Object& canvas;
    Object& list;
    ScrollView& view;
};

TEST_F(ScrollTest, ADragMovesTheContentAndItCoastsAfterTheRelease) {
    Press({200, 100});
    // Moves up in ten steps of 20, a frame each, so that the view sees a drag with a speed and not
    // one leap.
    for (int y = 120; y <= 300; y += 20) MoveTo({200, float(y)});
    // The finger went from 100 to 300, and the content follows it by 200 of its 1600.
    EXPECT_NEAR(view.Progress(), 200.0f / 1600, 0.01f);
    Release({200, 300});
    const float released = view.Progress();
    Frames(120);
    EXPECT_GT(view.Progress(), released + 0.05f) << "inertia";
    const float settled = view.Progress();
    Frames(60);
    EXPECT_NEAR(view.Progress(), settled, 0.001f) << "friction stops it";
}

TEST_F(ScrollTest, TheWheelScrollsAndAPullPastTheEndSpringsBack) {
    // The wheel has no position of its own here; it goes to what the pointer is over.
    Input::SendPointerMove(OnScreen({200, 200}));
    Input::SendWheel(-1);
    Frames(60);
    // One notch moves 160 canvas pixels, a tenth of the way.
    EXPECT_NEAR(view.Progress(), 160.0f / 1600, 0.01f) << "a notch is a step";

    view.ScrollToStart();
    Press({200, 300});
    MoveTo({200, 200});
    MoveTo({200, 100});
    // The list's top rests at 400. Following the pull in full would bring it down by 200 to 200,
    // but resistance keeps it above 300.
    EXPECT_LT(CanvasRect(list).max.y, 400 + 1) << "held in place at its start, though pulled a little";
    EXPECT_GT(CanvasRect(list).max.y, 300);
    Release({200, 100});
    // The pull ends with the release, and these frames let the list return to its start.
    Frames(60);
    EXPECT_NEAR(CanvasRect(list).max.y, 400, 0.5f);
    EXPECT_EQ(view.Progress(), 0);
}

TEST_F(CanvasTest, ADragBegunBetweenTheRowsOfAScrollViewMovesItToo) {
    // Neither the view nor its list has a picture: only the rows do, with a gap between them.
    Object& canvas = Screen(R"(
        { "name": "View", "anchor": "bottom-left", "position": [0, 0], "size": [400, 400], "Mask": {},
          "ScrollView": { "content": "List" },
          "children": [ { "name": "List", "anchor": "top", "pivot": [0.5, 1], "size": [400, 2000], "children": [
            { "name": "First", "anchor": "top", "pivot": [0.5, 1], "size": [400, 150], "Image": {} },
            { "name": "Second", "anchor": "top", "pivot": [0.5, 1], "position": [0, -250], "size": [400, 150],
              "Image": {} } ] } ] })");
    ScrollView& view = canvas.Find("View")->Require<ScrollView>();
    Frames();
    // The first row takes y from 250 to 400 and the second from 0 to 150, so 200 falls in the gap.
    Press({200, 200});  // between the two rows
    for (int y = 220; y <= 300; y += 20) MoveTo({200, float(y)});
    Release({200, 300});
    // The drag of 100 is 0.0625 of the way; the lower bound leaves room for a part lost before the
    // drag is recognised.
    EXPECT_GT(view.Progress(), 0.04f);
}

}  // namespace
