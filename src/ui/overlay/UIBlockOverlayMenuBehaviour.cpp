#include "ui/overlay/UIBlockOverlayMenuBehaviour.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/templates/OverlayMenuTemplate.h"
#include "core/events/GameEvents.h"
#include "core/launch/Statics.h"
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
    Owner().SetPosition(camera->WorldToScreen(Vec2(anchor)));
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
