/*
 * Opens a dropdown with a simulated click, chooses a row and then changes the value and options
 * from code. The fixture builds the label, the overlay and a list with a single template row, and
 * gathers each reported change in a vector. The test compares the label, the value and that vector
 * after each step.
 */
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "support/EngineTest.h"

namespace {

class DropdownTest : public EngineTest {
protected:
    DropdownTest()
        : canvas(Spawn(R"({ "Canvas": {}, "children": [
            { "name": "Choice", "anchor": "bottom-left", "position": [100, 600], "size": [300, 80], "Image": {},
              "Dropdown": { "label": "Label", "overlay": "Overlay", "list": "List", "row": "Row",
                            "options": ["English", "Korean", "French"], "value": 2 },
              "children": [
                { "name": "Label", "anchor": "fill", "Text": {} },
                { "name": "Overlay", "children": [
                  { "name": "List", "anchor": "top", "pivot": [0.5, 1], "position": [0, -40], "size": [300, 0],
                    "ColumnLayout": { "stretch": true, "align": "Top" },
                    "children": [ { "name": "Row", "size": [0, 60], "Image": {}, "Toggle": {},
                                    "children": [ { "name": "Name", "anchor": "fill", "Text": {} } ] } ] } ] } ] } ] })")),
          dropdown(canvas.Find("Choice")->Require<Dropdown>()) {
        // Subscribed once the dropdown exists with its first value, so the vector starts empty and
        // holds later changes.
        dropdown.onChanged.Subscribe(&canvas, [this](int value) { changes.push_back(value); });
        Frames();
    }
    void Click(const Object& object) {
        // A world rectangle on a canvas is already in screen pixels, so its centre goes to the
        // input unscaled.
        const Vec2 point = object.WorldRect().Centre();
        Input::SendPointerMove(point);
        Input::SendPointerButton(true, point);
        // The press gets a frame of its own, so that the button is seen to go down before it comes
        // up.
        Frames();
        Input::SendPointerButton(false, point);
        Frames();
    }
    std::string Label() const { return canvas.Find("Choice/Label")->Require<Text>().ShownText(); }

    Object& canvas;
    Dropdown& dropdown;
    std::vector<int> changes;
};

TEST_F(DropdownTest, AClickOpensTheListAndAChosenRowClosesIt) {
    // The value counts from 0, so 2 is the third option.
    EXPECT_EQ(Label(), "French");
    EXPECT_FALSE(dropdown.IsOpen());
    Click(dropdown.Owner());
    ASSERT_TRUE(dropdown.IsOpen());
    // The rows are named after the template with their index added, so "Row 1" is the second
    // option.
    const std::vector<Object*> rows = Stage::FindAll("Choice/Overlay/List/Row 1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Find("Name")->Require<Text>().ShownText(), "Korean");
    // The list was declared with no height; three rows of 60 give it 180.
    EXPECT_EQ(canvas.Find("Choice/Overlay/List")->Size().y, 180);

    Click(*rows[0]);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(Label(), "Korean");
    EXPECT_EQ(changes, std::vector{1});

    // Done before the options are cut to one, so that the value is already 0 and the cut need not
    // change it.
    dropdown.SetValue(0, Notify::No);
    dropdown.SetOptions({"Only"});
    EXPECT_EQ(Label(), "Only");
    // Past the end of the single option, so it is brought back to 0, which is the value it already
    // had.
    dropdown.SetValue(5);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(changes, std::vector{1}) << "neither the quiet change nor one to the same option is heard";
}

}  // namespace
