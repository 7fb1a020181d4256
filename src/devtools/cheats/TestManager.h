#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

class Button;
class Text;
class WaypointTemplate;

// The cheat panel of a game started with --dev: a column of buttons, folded away behind one, that speed up time,
// show the stats, build or remove content, grant currency and reset the tutorial. Without --dev it removes its
// whole object as it is created. The labels are the panel's own, in Korean (docs/devtools.md gives their meaning).
class TestManager final : public Singleton<TestManager> {
public:
    static void Describe(Schema<TestManager>& schema);

    // A copy of the button template under the button root, showing `text` and calling `call` when clicked.
    Button& AddButton(const std::string& text, std::function<void()> call);

    void SpeedUp();
    void ShowStat();
    void RemoveBlock();
    void AddAllBlock();
    void RemoveRoomCharacter();
    void RemoveOpenArea();
    void AddItem();
    void AddGold();
    void ResetTutorial();

    // Without a button.
    void AddJewel();
    void AddStar();
    // One more whack-a-mole life, past the cap and without an event.
    void AddZLHammer();
    void RemoveAllBlock();
    void UpgradeAllBlock();
    void UpgradeAllHair();
    // The town's light between its day and night look.
    void ToggleTime();
    // A random car, 1 to 7, that drops five to nine random townspeople, 1 to 34, repeats allowed.
    void AddCarDrop();
    // Every theme and decoration of every room owned, each decoration placed in the theme that lists it.
    void AddRoom();

    // Shows or hides the column of buttons.
    void Fold();

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Object> buttonRoot;
    Handle<Object> buttonTemplate;
    Handle<Button> foldButton;
    Handle<Button> speedUpButton;
    int speedUp = 0;
    std::vector<float> speedUps{1, 1.2f, 1.5f, 2, 5};
    Handle<Object> statPanel;
    Handle<Button> showStatButton;
    int ugradeBlockLevel = 1;
    int ugradeHairLevel = 1;
    WaypointTemplate* carDropWaypointTemplate = nullptr;
    WaypointTemplate* carDropNPCWaypointTemplate = nullptr;
    int buttonCount = 0;
};
