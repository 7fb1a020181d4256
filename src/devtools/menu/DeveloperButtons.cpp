/*
 * Gives each developer button its action. The base class subscribes to the Button on the same
 * object, and a click then reaches the derived class through the virtual Click. The actions either
 * use a manager of the running game, mostly after checking that it exists, or change the player's
 * records and restart. Fields registered in the Describe methods supply what an action works on,
 * such as a block, a route or a popup type.
 */
#include "devtools/menu/DeveloperButtons.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/scenes/Statics.h"
#include "devtools/menu/DeveloperProgress.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/render/Sprite.h"
#include "launch/GameBuilderEssential.h"
#include "services/capture/GameCaptureManager.h"
#include "ui/displays/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/npc/NPCRoot.h"
#include "world/people/WorldNPC.h"
#include "world/people/WorldNPCManager.h"

void Developer_Button::Describe(Schema<Developer_Button>&) {}

void Developer_Button::OnStart() {
    // The Button must sit on this very object. Without one nothing is subscribed, and Click runs
    // only if code calls it.
    button = Owner().Get<Button>();
    if (button) button->onClick.Subscribe(this, [this] { Click(); });
}

void Developer_Button_AllBuild::Describe(Schema<Developer_Button_AllBuild>& schema) {
    schema.Extends<Developer_Button>();
}

void Developer_Button_AllBuild::Click() {
    for (const GameBlock* block : GameDatabase::Instance->Blocks()) UserManager::Instance->TestBlockBuild(block->ID);
    DeveloperProgress::Restart(SceneNames::town);
}

void Developer_Button_Build::Describe(Schema<Developer_Button_Build>& schema) {
    schema.Extends<Developer_Button>();
    schema.Field("block", &Developer_Button_Build::block);
}

void Developer_Button_Build::Click() {
    // A block left unset or without an entry is passed over.
    if (block && block->HasEntry()) block->Build(false);
}

void Developer_Button_Capture::Describe(Schema<Developer_Button_Capture>& schema) {
    schema.Extends<Developer_Button>();
}

void Developer_Button_Capture::Click() {
    if (PopupManager::Instance) PopupManager::Instance->Show(PopupType::Capture);
}

void Developer_Button_DirectCapture::Describe(Schema<Developer_Button_DirectCapture>& schema) {
    schema.Extends<Developer_Button>();
}

void Developer_Button_DirectCapture::Click() {
    if (!GameCaptureManager::Instance || !PopupManager::Instance) return;
    // The capture manager may return no picture, in which case no preview opens.
    if (std::shared_ptr<Texture> picture = GameCaptureManager::Instance->Pick()) {
        PopupManager::Instance->ShowCapturePreview(std::move(picture));
    }
}

void Developer_Button_DoPath::Describe(Schema<Developer_Button_DoPath>& schema) {
    schema.Extends<Developer_Button>();
    schema.Required("move", &Developer_Button_DoPath::move);
    schema.Field("targets", &Developer_Button_DoPath::targets);
    schema.Field("startposition", &Developer_Button_DoPath::startposition);
}

void Developer_Button_DoPath::OnEnable() {
    // Taken again each time the object is enabled, so this replaces whatever value the field was
    // loaded with.
    startposition = move->Position();
}

void Developer_Button_DoPath::Click() {
    // An earlier click may have left the object at the end of the path, so each run first puts it
    // back.
    move->SetPosition(startposition);
    std::vector<Vec3> points;
    for (const Handle<Object>& target : targets) {
        if (target) points.push_back(target->Position());
    }
    // A second click within the second would leave the old tweens running against the new ones.
    // The kill has to come before both new tweens, or it would end them too.
    Tweens::Kill(move);
    Tweens::Path(move, std::move(points), 1, {.shape = PathStyle::Shape::Bezier, .faceForward = true});
    // The previous run shrank the object towards nothing, so its full size is restored before it
    // shrinks again.
    move->SetLocalScale(Vec3(1));
    Tweens::Scale(move, 0.0f, 1);
}

void Developer_Button_HideUI::Describe(Schema<Developer_Button_HideUI>& schema) {
    schema.Extends<Developer_Button>();
}

void Developer_Button_HideUI::Click() {
    if (PopupManager::Instance) PopupManager::Instance->AllClose();
    if (GameUIManager::Instance) GameUIManager::Instance->AllHide();
}

void Developer_Button_PrintBlock::Describe(Schema<Developer_Button_PrintBlock>& schema) {
    schema.Extends<Developer_Button>();
}

void Developer_Button_RemoveAllBlock::Describe(Schema<Developer_Button_RemoveAllBlock>& schema) {
    schema.Extends<Developer_Button>();
}

void Developer_Button_RemoveAllBlock::Click() {
    UserManager::Instance->sl.blocks.clear();
    // Saved before the restart, so that the cleared list is what the saved records hold when the
    // game starts again. The open areas below follow the same order.
    UserManager::Instance->SaveData();
    DeveloperProgress::Restart();
}

void Developer_Button_RemoveAllOpenArea::Describe(Schema<Developer_Button_RemoveAllOpenArea>& schema) {
    schema.Extends<Developer_Button>();
}

void Developer_Button_RemoveAllOpenArea::Click() {
    UserManager::Instance->sl.openAreas.clear();
    UserManager::Instance->SaveData();
    DeveloperProgress::Restart();
}

void Developer_Button_ShowPopup::Describe(Schema<Developer_Button_ShowPopup>& schema) {
    schema.Extends<Developer_Button>();
    schema.Field("popupType", &Developer_Button_ShowPopup::popupType);
}

void Developer_Button_ShowPopup::Click() {
    if (PopupManager::Instance) PopupManager::Instance->Show(popupType);
}

void Developer_Button_SpawnNPC::Describe(Schema<Developer_Button_SpawnNPC>& schema) {
    schema.Extends<Developer_Button>();
    schema.Field("npc", &Developer_Button_SpawnNPC::npc);
    schema.Field("waypointTemplate", &Developer_Button_SpawnNPC::waypointTemplate);
    schema.Field("cameraSettings", &Developer_Button_SpawnNPC::cameraSettings);
    schema.Field("offset", &Developer_Button_SpawnNPC::offset);
}

void Developer_Button_SpawnNPC::Click() {
    if (!npc || !waypointTemplate || !WorldNPCManager::Instance) return;
    WorldNPC* spawned = WorldNPCManager::Instance->SpawnNPCTest(*npc, *waypointTemplate);
    // The person stays spawned even when the camera cannot follow, since the camera settings are
    // optional.
    if (!spawned || !spawned->Root() || !cameraSettings) return;
    cameraSettings->Follow(1, spawned->Root()->Owner(), offset, 5);
}

void Developer_UnlockAlert::Describe(Schema<Developer_UnlockAlert>& schema) {
    schema.Extends<Developer_Button>();
    schema.Field("sps", &Developer_UnlockAlert::sps);
}

void Developer_UnlockAlert::Click() {
    for (Sprite* sprite : sps) {
        // Empty slots in the list are skipped, and the remaining sprites are announced in list
        // order.
        if (sprite) UnlockAlertEvents::Show(sprite, std::string(sprite->Name()));
    }
}

void Developer_InitEssential::OnStart() {
    // Passes itself as the listener that initialisation asks for; its two callbacks are empty, so
    // nothing happens here on progress or completion.
    GameBuilderEssential::Initialize(this);
}

// The two values are only registered and stored; this component has no code that acts on them.
void Developer_CheckSafeArea::Describe(Schema<Developer_CheckSafeArea>& schema) {
    schema.Field("parent", &Developer_CheckSafeArea::parent);
    schema.Field("offsetx", &Developer_CheckSafeArea::offsetx);
}
