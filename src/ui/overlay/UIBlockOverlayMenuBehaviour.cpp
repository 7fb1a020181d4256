/*
 * Opens a menu of buttons over a tapped block and keeps it in place as the camera moves.
 * UIBlockClickBehaviour sorts taps from drags and calls Show or Hide on the menu. Show sends all
 * earlier buttons back to the pool, then takes out or creates one for each usable entry of the
 * block. Place runs on Show and after each camera update, and does nothing while actor is empty,
 * which is how Hide stops it.
 */
#include "ui/overlay/UIBlockOverlayMenuBehaviour.h"

#include <algorithm>
#include <optional>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/templates/OverlayMenuTemplate.h"
#include "core/events/GameEvents.h"
#include "core/scenes/Statics.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/CameraBrain.h"
#include "engine/canvas/Layout.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "ui/UISound.h"
#include "ui/overlay/UIOverlayMenu.h"
#include "world/blocks/BlockClickBehaviour.h"
#include "world/blocks/GameBuilderBlockSettings.h"

void UIBlockOverlayMenuBehaviour::Describe(Schema<UIBlockOverlayMenuBehaviour>& schema) {
    schema.Required("overlayMenuRoot", &UIBlockOverlayMenuBehaviour::overlayMenuRoot);
    schema.Field("keepBelow", &UIBlockOverlayMenuBehaviour::keepBelow);
    schema.Field("keepClear", &UIBlockOverlayMenuBehaviour::keepClear);
    schema.Method("Hide", &UIBlockOverlayMenuBehaviour::Hide);
}

void UIBlockOverlayMenuBehaviour::OnStart() {
    // A click on one of the menu's own buttons closes the menu through this event.
    GameEvents::OnOverlayMenuClicked.Subscribe(this, &UIBlockOverlayMenuBehaviour::Hide);
    // Following the camera's own update, rather than a separate one, keeps the menu from trailing
    // behind the block while the view moves.
    CameraBrain::OnUpdated.Subscribe(this, &UIBlockOverlayMenuBehaviour::Follow);
}

void UIBlockOverlayMenuBehaviour::OnDestroy() {
    GameEvents::OnOverlayMenuClicked.Unsubscribe(this, &UIBlockOverlayMenuBehaviour::Hide);
    CameraBrain::OnUpdated.Unsubscribe(this, &UIBlockOverlayMenuBehaviour::Follow);
}

void UIBlockOverlayMenuBehaviour::Show(Object& blockObject, GameBlock& block) {
    actor = &blockObject;
    offset = block.OverlayMenuOffset;
    // Placed before it is switched on, so that it does not appear for a moment over the block
    // tapped before. The next camera update places it again, by then with its new buttons.
    Place();
    Owner().SetActive(true);

    // All buttons leave the root first, so that the Pop calls below put them back in the order of
    // the block's list.
    for (const Handle<UIOverlayMenu>& button : allPools) {
        if (button) button->Push(Owner());
    }
    for (const GameBlock::BlockOverlayMenuData& entry : block.OverlayMenus) {
        const Template* prefab = entry.Template ? entry.Template->Prefab : nullptr;
        if (!prefab) continue;
        const std::string& name = prefab->Root().Name();
        UIOverlayMenu* taken = nullptr;
        for (const Handle<UIOverlayMenu>& button : allPools) {
            // A button fits if it is idle and bears the name of the prefab's root. Two entries
            // with the same prefab get two buttons, since the first is out of the pool once it is
            // popped.
            if (button && button->InPool() && button->Owner().Name() == name) {
                taken = button.Get();
                break;
            }
        }
        if (!taken) {
            Object& copy = prefab->Instantiate(&Owner());
            // The search above goes by this name, so the copy must carry exactly the prefab's for
            // a later Show to find it.
            copy.SetName(name);
            taken = &copy.Require<UIOverlayMenu>();
            // Into the pool first, so that it is switched on, like a pooled one, only once it knows its block.
            taken->Push(Owner());
            allPools.emplace_back(taken);
        }
        taken->Init(&block);
        taken->Pop(*overlayMenuRoot);
    }
}

void UIBlockOverlayMenuBehaviour::Hide() {
    actor = nullptr;
    Owner().SetActive(false);
}

namespace {

// The box around what a piece shows: a laid-out row or column, around its active children; else its own rectangle.
std::optional<Rect> ShownRect(const Object& piece) {
    if (!piece.Get<Layout>()) return piece.WorldRect();
    std::optional<Rect> shown;
    for (const Object* child : piece.Children()) {
        if (!child->IsActive()) continue;
        const Rect rect = child->WorldRect();
        shown = shown ? shown->Union(rect) : rect;
    }
    // Empty if no child is active, so that Place skips the piece instead of making room for
    // nothing.
    return shown;
}

}  // namespace

void UIBlockOverlayMenuBehaviour::Place() {
    const Camera* camera = Camera::Main();
    if (!actor || !camera) return;
    const Vec3 anchor = actor->Position() + offset;
    Vec2 point = camera->WorldToScreen(Vec2(anchor));
    // The menu rises from its point. Over a block at the top of the view it would hide under the display's top
    // buttons or leave the screen, so there it hangs from just below them, over the block's roof.
    if (keepBelow && keepBelow->IsActive() && overlayMenuRoot) {
        // With the row's lower edge at 900 and a menu 200 high, a point at 850 comes down to 700,
        // while one at 500 stays where it is.
        const float height = overlayMenuRoot->WorldRect().Size().y;
        const float ceiling = keepBelow->WorldRect().min.y;
        point.y = std::min(point.y, ceiling - height);
    }
    Owner().SetPosition(point);
    // Measured after the move above, so the box is where the menu now stands.
    std::optional<Rect> menu = overlayMenuRoot ? ShownRect(*overlayMenuRoot) : std::nullopt;
    if (!menu || keepClear.empty()) return;
    const float middle = camera->WorldToScreen(Vec2(camera->View().Centre())).x;
    // A little air between the two, a tenth of the buttons' height.
    const float gap = menu->Size().y * 0.1f;
    float shift = 0;
    for (const Handle<Object>& piece : keepClear) {
        if (!piece || !piece->IsActive()) continue;
        const std::optional<Rect> clear = ShownRect(*piece);
        // The piece is widened by the gap on all sides, so a menu that comes too close counts as
        // lying on it.
        if (!clear || !Rect{clear->min - Vec2(gap), clear->max + Vec2(gap)}.Overlaps(*menu)) continue;
        // A piece left of the middle pushes the menu right, any other pushes it left, until one
        // gap lies between them. With a gap of 10, a piece ending at 100 and a menu starting at
        // 80, the step is 100 + 10 - 80 = 30.
        const float step =
            clear->Centre().x < middle ? clear->max.x + gap - menu->min.x : clear->min.x - gap - menu->max.x;
        // The box moves along, so that the next piece is tested against the shifted menu. The
        // object itself is moved once, after the loop, by the sum of the steps.
        menu->min.x += step;
        menu->max.x += step;
        shift += step;
    }
    if (shift != 0) Owner().SetPosition(Vec2(point.x + shift, point.y));
}

void UIBlockClickBehaviour::Describe(Schema<UIBlockClickBehaviour>& schema) {
    schema.Field("blockSettings", &UIBlockClickBehaviour::blockSettings);
    schema.Required("blockOverlayMenuBehaviour", &UIBlockClickBehaviour::blockOverlayMenuBehaviour);
}

void UIBlockClickBehaviour::OnEnable() {
    TouchDragMoveBehaviour::OnEnable();
    BlockClickBehaviour::OnBlockClicked.Subscribe(this, &UIBlockClickBehaviour::BlockClicked);
}

void UIBlockClickBehaviour::OnDisable() {
    TouchDragMoveBehaviour::OnDisable();
    BlockClickBehaviour::OnBlockClicked.Unsubscribe(this, &UIBlockClickBehaviour::BlockClicked);
}

// Both flags describe a single gesture, so each press starts them afresh.
void UIBlockClickBehaviour::DragDown() {
    isTouchDragMoving = false;
    isBlockClicked = false;
}

void UIBlockClickBehaviour::DragMove(Vec3 start, Vec3 current) {
    const Vec3 moved = current - start;
    // The dot product is the squared distance, so the threshold is compared with a square: a move
    // of 3 across and 4 up counts as 25, not 5. Once set, the flag holds until the next press,
    // even if the finger returns to its start.
    if (glm::dot(moved, moved) > Statics::BLOCK_CLICK_THRESHOLD) isTouchDragMoving = true;
}

void UIBlockClickBehaviour::DragUp() {
    // A block clicked earlier in this gesture has just opened the menu, and the flag keeps it
    // open. After a drag the flag is still false, because BlockClicked turns back early, so the
    // menu closes.
    if (!isBlockClicked) blockOverlayMenuBehaviour->Hide();
}

void UIBlockClickBehaviour::BlockClicked(Object& blockObject, GameBlock& block) {
    if (isTouchDragMoving) return;
    PlayUISound(blockSettings ? blockSettings->ClickAudioClip : nullptr);
    isBlockClicked = true;
    blockOverlayMenuBehaviour->Show(blockObject, block);
}
