#include "ui/overlay/UIBlockOverlayMenuBehaviour.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/templates/OverlayMenuTemplate.h"
#include "core/events/GameEvents.h"
#include "core/scenes/Statics.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "ui/UISound.h"
#include "ui/overlay/UIOverlayMenu.h"
#include "world/blocks/BlockClickBehaviour.h"
#include "world/blocks/GameBuilderBlockSettings.h"

void UIBlockOverlayMenuBehaviour::Describe(Schema<UIBlockOverlayMenuBehaviour>& schema) {
    schema.Required("overlayMenuRoot", &UIBlockOverlayMenuBehaviour::overlayMenuRoot);
    schema.Field("keepBelow", &UIBlockOverlayMenuBehaviour::keepBelow);
    schema.Method("Hide", &UIBlockOverlayMenuBehaviour::Hide);
}

void UIBlockOverlayMenuBehaviour::OnStart() {
    GameEvents::OnOverlayMenuClicked.Subscribe(this, &UIBlockOverlayMenuBehaviour::Hide);
    CameraBrain::OnUpdated.Subscribe(this, &UIBlockOverlayMenuBehaviour::Follow);
}

void UIBlockOverlayMenuBehaviour::OnDestroy() {
    GameEvents::OnOverlayMenuClicked.Unsubscribe(this, &UIBlockOverlayMenuBehaviour::Hide);
    CameraBrain::OnUpdated.Unsubscribe(this, &UIBlockOverlayMenuBehaviour::Follow);
}

void UIBlockOverlayMenuBehaviour::Show(Object& blockObject, GameBlock& block) {
    actor = &blockObject;
    offset = block.OverlayMenuOffset;
    Place();
    Owner().SetActive(true);

    for (const Handle<UIOverlayMenu>& button : allPools) {
        if (button) button->Push(Owner());
    }
    for (const GameBlock::BlockOverlayMenuData& entry : block.OverlayMenus) {
        const Template* prefab = entry.Template ? entry.Template->Prefab : nullptr;
        if (!prefab) continue;
        const std::string& name = prefab->Root().Name();
        UIOverlayMenu* taken = nullptr;
        for (const Handle<UIOverlayMenu>& button : allPools) {
            if (button && button->InPool() && button->Owner().Name() == name) {
                taken = button.Get();
                break;
            }
        }
        if (!taken) {
            Object& copy = prefab->Instantiate(&Owner());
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

void UIBlockOverlayMenuBehaviour::Place() {
    const Camera* camera = Camera::Main();
    if (!actor || !camera) return;
    const Vec3 anchor = actor->Position() + offset;
    Vec2 point = camera->WorldToScreen(Vec2(anchor));
    // The menu rises from its point. Over a block at the top of the view it would hide under the display's top
    // buttons or leave the screen, so there it hangs from just below them, over the block's roof.
    if (keepBelow && keepBelow->IsActive() && overlayMenuRoot) {
        const float height = overlayMenuRoot->WorldRect().Size().y;
        const float ceiling = keepBelow->WorldRect().min.y;
        point.y = std::min(point.y, ceiling - height);
    }
    Owner().SetPosition(point);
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

void UIBlockClickBehaviour::DragDown() {
    isTouchDragMoving = false;
    isBlockClicked = false;
}

void UIBlockClickBehaviour::DragMove(Vec3 start, Vec3 current) {
    const Vec3 moved = current - start;
    if (glm::dot(moved, moved) > Statics::BLOCK_CLICK_THRESHOLD) isTouchDragMoving = true;
}

void UIBlockClickBehaviour::DragUp() {
    if (!isBlockClicked) blockOverlayMenuBehaviour->Hide();
}

void UIBlockClickBehaviour::BlockClicked(Object& blockObject, GameBlock& block) {
    if (isTouchDragMoving) return;
    PlayUISound(blockSettings ? blockSettings->ClickAudioClip : nullptr);
    isBlockClicked = true;
    blockOverlayMenuBehaviour->Show(blockObject, block);
}
