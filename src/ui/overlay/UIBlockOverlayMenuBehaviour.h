#pragma once

#include <vector>

#include "core/touch/TouchDragMoveBehaviour.h"

class CameraBrain;
class GameBlock;
class GameBuilderBlockSettings;
class UIOverlayMenu;

// The menu over a tapped block: its buttons, in the order the block lists them, following the block on the screen.
class UIBlockOverlayMenuBehaviour final : public Component {
public:
    static void Describe(Schema<UIBlockOverlayMenuBehaviour>& schema);

    void Show(Object& blockObject, GameBlock& block);
    void Hide();
    bool IsShown() const { return static_cast<bool>(actor); }
    // Every button made so far, shown or idle.
    const std::vector<Handle<UIOverlayMenu>>& Buttons() const { return allPools; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void Follow(CameraBrain&) { Place(); }
    void Place();

    Handle<Object> overlayMenuRoot;
    // The display's top row of buttons, if any: a menu that would rise into it stops just below.
    Handle<Object> keepBelow;
    // Pieces of the display at the screen's sides (the markers, the special order, the present): a menu over a block
    // near a side that would lie on one moves beside it, towards the middle of the screen.
    std::vector<Handle<Object>> keepClear;
    Handle<Object> actor;
    Vec3 offset{};
    std::vector<Handle<UIOverlayMenu>> allPools;
};

// Tells a tap on a block from a drag of the camera: a tap opens the block's menu, a drag or a tap elsewhere closes it.
class UIBlockClickBehaviour final : public TouchDragMoveBehaviour {
public:
    static void Describe(Schema<UIBlockClickBehaviour>& schema);

private:
    void DragDown() override;
    void DragMove(Vec3 start, Vec3 current) override;
    void DragUp() override;
    void OnEnable() override;
    void OnDisable() override;
    void BlockClicked(Object& blockObject, GameBlock& block);

    GameBuilderBlockSettings* blockSettings = nullptr;
    Handle<UIBlockOverlayMenuBehaviour> blockOverlayMenuBehaviour;
    bool isTouchDragMoving = false;
    bool isBlockClicked = false;
};
