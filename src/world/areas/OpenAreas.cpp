// The districts that open, and the clouds and sign over the closed ones.

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Refusal.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/text/WorldText.h"
#include "services/review/AppReviewManager.h"
#include "world/areas/DecorationRoot.h"
#include "world/areas/OpenAreaRoot.h"
#include "world/areas/Unopen.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/screen/TownScreen.h"

namespace {

// The component's own settings win. Without them the game-wide ones serve, and then
// GameDatabase::Instance must exist.
GameBuilderCameraSettings& Cameras(GameBuilderCameraSettings* authored) {
    return authored ? *authored : GameDatabase::Instance->CameraSettings();
}

void HideInterface() {
    TownScreen::AllHide();
}

void ShowInterface() {
    TownScreen::AllShow();
}

}  // namespace

void AreaManager::Init() {
    for (GameOpenArea* openArea : GameDatabase::Instance->OpenAreas()) openArea->Build(true);
}

void OpenAreaRoot::Describe(Schema<OpenAreaRoot>& schema) {
    schema.Field("cameraSettings", &OpenAreaRoot::cameraSettings);
}

// The skip flag is ignored: AddUnopen reads from the district's entry whether it is open. An open
// district is built finished at once; a closed one waits for OnOpenAreaUnlocked.
void OpenAreaRoot::Init(GameOpenArea& newOpenArea, bool) {
    openArea = &newOpenArea;
    // Before the subscriptions, so that a district built at the start raises no banner.
    AddUnopen();
    openArea->OnOpenAreaUnlocked.Subscribe(this, &OpenAreaRoot::OpenAreaUnlocked);
    openArea->Area->OnAreaBuilded.Subscribe(this, &OpenAreaRoot::AreaBuilded);
}

void OpenAreaRoot::OnDestroy() {
    if (!openArea) return;
    openArea->OnOpenAreaUnlocked.Unsubscribe(this, &OpenAreaRoot::OpenAreaUnlocked);
    openArea->Area->OnAreaBuilded.Unsubscribe(this, &OpenAreaRoot::AreaBuilded);
}

// A closed district without a cover prefab gets nothing here. IUnlock then has no tap to wait for
// and goes on to the install delay.
void OpenAreaRoot::AddUnopen() {
    if (openArea->HasEntry()) {
        AddArea(true);
        return;
    }
    if (!openArea->Unopen.Prefab) return;
    Object& cover = openArea->Unopen.Prefab->Instantiate();
    unopenArea = cover.Get<UnopenArea>();
    if (unopenArea) unopenArea->Init(*openArea);
}

void OpenAreaRoot::AddArea(bool isSkipBuild) {
    GameArea& area = *openArea->Area;
    // Without a RootPrefab a bare object carries the area, and without an authored AreaRoot one is
    // added, so every district reaches AreaRoot::Init.
    Object& made = area.RootPrefab ? area.RootPrefab->Instantiate() : Object::Create(area.entryName);
    AreaRoot* root = made.Get<AreaRoot>();
    if (!root) root = &made.Add<AreaRoot>();
    root->Init(area, isSkipBuild);
}

void OpenAreaRoot::OpenAreaUnlocked() {
    Run(IUnlock());
}

// Plays an unlocking in order: interface away, camera on the cover, the player's tap, the install
// delay, then the building. It doesn't bring the camera and interface back itself; Builded does
// that when the area reports OnAreaBuilded.
Routine OpenAreaRoot::IUnlock() {
    HideInterface();
    GameBuilderCameraSettings& cameras = Cameras(cameraSettings);
    if (unopenArea) {
        cameras.Follow(CameraId::area, unopenArea->Owner(), Vec3(0), openArea->ZoomSize);
        unopenArea->Ready();
        // UnopenTouchClicked sets the flag this waits for. A cover destroyed meanwhile ends the
        // wait too; otherwise the routine would never go on.
        co_await Until([this] { return !unopenArea || unopenArea->Hided(); });
    }
    co_await Seconds(openArea->Unopen.InstallDelay);
    // Tested again because the cover may have gone during the waits. This shot uses ZoomOffset,
    // where the first had no offset.
    if (unopenArea) cameras.Follow(CameraId::area, unopenArea->Owner(), openArea->ZoomOffset, openArea->ZoomSize);
    AddArea(false);
}

void OpenAreaRoot::AreaBuilded(bool isSkipBuild) {
    Builded(isSkipBuild);
}

void OpenAreaRoot::Builded(bool isSkipBuild) {
    // Camera and interface come back after either kind of build. The banner and the review request
    // follow only one that was played out.
    Cameras(cameraSettings).ActiveCamera(CameraId::player);
    ShowInterface();
    if (isSkipBuild) return;
    UnlockAlertEvents::Show(openArea->entryIcon, Localization::Translate(openArea->entryDisplayName));
    if (AppReviewManager::Instance) AppReviewManager::Instance->ShowAppReview();
}

void UnopenArea::Describe(Schema<UnopenArea>& schema) {
    schema.Field("hideVisualEffect", &UnopenArea::hideVisualEffect);
    schema.Required("unopenLockPrefab", &UnopenArea::unopenLockPrefab);
    schema.Required("unopenTouchPrefab", &UnopenArea::unopenTouchPrefab);
    schema.Field("unopenTouchSortingLayer", &UnopenArea::unopenTouchSortingLayer);
    schema.Field("unopenTouchSortingOrder", &UnopenArea::unopenTouchSortingOrder);
}

void UnopenArea::Init(GameOpenArea& newOpenArea) {
    openArea = &newOpenArea;
    Owner().SetPosition(openArea->Unopen.InstallPosition);
    Object& lock = unopenLockPrefab->Instantiate(&Owner());
    unopenLock = &lock.Require<UnopenLock>();
    unopenLock->Init(*openArea);
    // Inactive children are included, so a cover that is switched off is still set up. Ready and
    // Hide reach the same set.
    for (UnopenObject* cover : Owner().GetAllInChildren<UnopenObject>(Inactive::Include)) cover->Init(*openArea);
}

// The sorting orders are built on one number: with unopenTouchSortingOrder 10, the touch is at 10,
// the covers at 11 and the burst of UnopenTouchClicked at 110, in front of both.
void UnopenArea::Ready() {
    Object& touch = unopenTouchPrefab->Instantiate(&Owner());
    unopenTouch = &touch.Require<UnopenTouch>();
    touch.SetLocalPosition(hideVisualEffect.PositionOffset);
    touch.Add<SortingGroup>(unopenTouchSortingLayer, unopenTouchSortingOrder);
    unopenTouch->OnUnopenTouchClicked.Subscribe(this, &UnopenArea::UnopenTouchClicked);
    for (UnopenObject* cover : Owner().GetAllInChildren<UnopenObject>(Inactive::Include)) {
        cover->Ready(unopenTouchSortingLayer, unopenTouchSortingOrder + 1);
    }
}

// Answers one tap. The touch is let go of here and destroys itself after its own fade, while the
// covers start their Hide. hided is set without waiting for them, so OpenAreaRoot::IUnlock can go
// on while they are still leaving.
void UnopenArea::UnopenTouchClicked() {
    Object& burst = Object::Create("HideEffect", &Owner());
    burst.SetPosition(Owner().Position());
    burst.SetLocalScale(Vec3(1));
    burst.Add<SortingGroup>(unopenTouchSortingLayer, unopenTouchSortingOrder + 100);
    if (VisualEffectsManager::Instance) VisualEffectsManager::Instance->Show(hideVisualEffect, burst);
    if (unopenTouch) unopenTouch->OnUnopenTouchClicked.Unsubscribe(this, &UnopenArea::UnopenTouchClicked);
    unopenTouch = nullptr;
    Hide();
    hided = true;
}

void UnopenArea::Hide() {
    for (UnopenObject* cover : Owner().GetAllInChildren<UnopenObject>(Inactive::Include)) cover->Hide();
}

void UnopenLock::Describe(Schema<UnopenLock>& schema) {
    schema.Field("bg", &UnopenLock::bg);
    schema.Field("icon", &UnopenLock::icon);
    schema.Field("lockText", &UnopenLock::lockText);
    schema.Field("unlockText", &UnopenLock::unlockText);
    schema.Field("nameColor", &UnopenLock::nameColor);
    schema.Field("lockIcon", &UnopenLock::lockIcon);
    schema.Field("unlockIcon", &UnopenLock::unlockIcon);
    schema.Field("cameraSettings", &UnopenLock::cameraSettings);
    schema.Field("OnLock", &UnopenLock::OnLock);
    schema.Field("OnUnlock", &UnopenLock::OnUnlock);
    schema.Field("onOpen", &UnopenLock::onOpen);
}

void UnopenLock::Init(GameOpenArea& newOpenArea) {
    openArea = &newOpenArea;
    isReady = false;
    openArea->RequirementBlock->OnBlockBuilded.Subscribe(this, &UnopenLock::BlockBuilded);
    // Replaces the false set above at once: if the needed block already stands, the sign starts on
    // its open side, with no sequence.
    Setting();
}

void UnopenLock::OnEnable() {
    Localization::OnLanguageChanged.Subscribe(this, &UnopenLock::Setting);
}

void UnopenLock::OnDisable() {
    Localization::OnLanguageChanged.Unsubscribe(this, &UnopenLock::Setting);
}

void UnopenLock::OnDestroy() {
    if (openArea) openArea->RequirementBlock->OnBlockBuilded.Unsubscribe(this, &UnopenLock::BlockBuilded);
}

void UnopenLock::Setting() {
    // OnEnable may subscribe this before Init has run, so a language change can arrive while there
    // is no district yet.
    if (!openArea) return;
    const GameBlock& needed = *openArea->RequirementBlock;
    if (lockText) {
        lockText->SetText(
            Localization::Translate("F_Need", {{"TARGET", Localization::Translate(needed.entryDisplayName)}}));
    }
    if (unlockText) {
        unlockText->SetText("<size=8><color=" + nameColor + ">" + Localization::Translate(openArea->entryDisplayName) +
                            "</color></size>\n" + Localization::Translate("Unlock"));
    }
    // The block's entry alone decides which side the sign shows. Every call also raises OnUnlock
    // or OnLock, even when only the language has changed, so their listeners must bear repeats.
    isReady = needed.HasEntry();
    if (bg) bg->Owner().SetActive(isReady);
    if (icon) {
        icon->sprite = isReady ? unlockIcon : lockIcon;
        icon->Owner().SetActive(!isReady);
    }
    if (lockText) lockText->Owner().SetActive(!isReady);
    if (unlockText) unlockText->Owner().SetActive(isReady);
    (isReady ? OnUnlock : OnLock).Raise(openArea->ID);
}

void UnopenLock::BlockBuilded(GameBlock&, bool isSkipBuild) {
    // A skipped build plays nothing and leaves the sign as Setting last drew it.
    if (!isSkipBuild) Run(IUnlock());
}

Routine UnopenLock::IUnlock() {
    HideInterface();
    co_await Seconds(openArea->ZoomDelay);
    Cameras(cameraSettings).Follow(CameraId::area, Owner(), Vec3(0), openArea->ZoomSize);
    Object& self = Owner();
    Tweens::Kill(&self);
    bool done = false;
    // The sequence needs all four parts. If one is missing it is left out, and Setting turns the
    // sign without it.
    if (bg && unlockText && icon && lockText) {
        // Setting switched these two off while the sign was closed; they must be on for their
        // growth to be seen.
        bg->Owner().SetActive(true);
        unlockText->Owner().SetActive(true);
        Object& iconObject = icon->Owner();
        // Insert takes a time counted from the start of the sequence, so it must agree with the
        // steps around it. Up to the end of bg's growth they take 2 + 0.5 + 0.5 + 0.2 + 0.5 + 0.5
        // + 0.2 = 4.4 seconds, which is when unlockText starts to grow. Likewise 2.2 lies 0.2 into
        // the fade that begins at 2. Change an earlier wait or duration and these two times must
        // move with it.
        Tweens::Sequence(&self)
            .Wait(2)
            .Append(Tweens::Fade(lockText, 0, 0.5f).From(1.0f))
            .Insert(2.2f, Tweens::LocalMoveY(&iconObject, 0, 0.2f))
            .Wait(0.5f)
            .Call(this, [this] { icon->sprite = unlockIcon; })
            .Append(Tweens::Scale(&iconObject, 3.5f, 0.2f).Ease(Ease::OutBack))
            .Wait(0.5f)
            .Append(Tweens::Scale(&iconObject, 0.0f, 0.5f).Ease(Ease::InBack))
            .Append(Tweens::Scale(&bg->Owner(), 4.0f, 0.2f).From(0.0f).Ease(Ease::OutBack))
            .Insert(4.4f, Tweens::Scale(&unlockText->Owner(), 1.0f, 0.2f).From(0.0f).Ease(Ease::OutBack))
            .Wait(1)
            .OnComplete(this, [&done] { done = true; });
        // The callback writes done by reference, and done is a local, so the routine must not
        // leave this block before the sequence completes.
        co_await Until([&done] { return done; });
    }
    // The sequence itself never touches isReady. Setting now finds the block's entry and sets it,
    // and from then on Click accepts a tap.
    Setting();
    ShowInterface();
    Cameras(cameraSettings).ActiveCamera(CameraId::player);
}

void UnopenLock::Click() {
    // The needed block stands and the sign is turning to its open side: a tap waits for that.
    if (!isReady && openArea->RequirementBlock->HasEntry()) return;
    // Still closed: the sign shakes and says no, its text telling what the district needs.
    if (!isReady || !openArea->RequirementBlock->HasEntry()) {
        Refusal::Refuse(Owner());
        return;
    }
    // Reached only with the sign open and the needed block standing. Destroy comes last because
    // the steps before it still use this component; OnDestroy then drops the block subscription.
    onOpen.Raise();
    openArea->Unlock();
    Owner().Destroy();
}

void UnopenTouch::Describe(Schema<UnopenTouch>& schema) {
    schema.Field("backgroundSprite", &UnopenTouch::backgroundSprite);
    schema.Field("effectObject", &UnopenTouch::effectObject);
    schema.Field("clickDelay", &UnopenTouch::clickDelay);
    schema.Field("destroyDelay", &UnopenTouch::destroyDelay);
}

void UnopenTouch::OnStart() {
    Run(IClickDelay());
}

Routine UnopenTouch::IClickDelay() {
    // A release before this delay is over is lost, not kept for later.
    co_await Seconds(clickDelay);
    clickable = true;
}

void UnopenTouch::Update() {
    // Any release counts, wherever it is.
    if (!Input::PointerReleased() || !clickable || clicked) return;
    // Set before the raise, so the touch answers once even though Update may go on running during
    // destroyDelay.
    clicked = true;
    OnUnopenTouchClicked.Raise();
    Run(IDestroy());
}

Routine UnopenTouch::IDestroy() {
    if (effectObject) effectObject->SetActive(false);
    // The fade lasts as long as the wait below, so the object goes as its background reaches zero.
    if (backgroundSprite) Tweens::Fade(backgroundSprite, 0, destroyDelay).Ease(Ease::Linear);
    co_await Seconds(destroyDelay);
    Owner().Destroy();
}

void UnopenCloud::Describe(Schema<UnopenCloud>& schema) {
    schema.Field("spriteRenderer", &UnopenCloud::spriteRenderer);
    schema.Field("moveMin", &UnopenCloud::moveMin);
    schema.Field("moveMax", &UnopenCloud::moveMax);
    schema.Field("duration", &UnopenCloud::duration);
    schema.Field("hideDirection", &UnopenCloud::hideDirection);
    schema.Field("hideSpeed", &UnopenCloud::hideSpeed);
    schema.Field("hideScale", &UnopenCloud::hideScale);
    schema.Field("hideDelay", &UnopenCloud::hideDelay);
    schema.Field("hideDuration", &UnopenCloud::hideDuration);
    schema.Field("useFade", &UnopenCloud::useFade);
    schema.Field("initColor", &UnopenCloud::initColor);
    schema.Field("readyColor", &UnopenCloud::readyColor);
    schema.Field("shadowScale", &UnopenCloud::shadowScale);
    schema.Field("shadowPosition", &UnopenCloud::shadowPosition);
    schema.Field("shadowColor", &UnopenCloud::shadowColor);
}

void UnopenCloud::Init(GameOpenArea& openArea) {
    if (spriteRenderer) {
        spriteRenderer->color = initColor;
        if (openArea.Unopen.UseSortingGroup) {
            spriteRenderer->sortingLayer = openArea.Unopen.InstallSortingLayerID;
            spriteRenderer->sortingOrder = openArea.Unopen.InstallSortingOrder;
        }
        // The shadow is a second renderer with the cloud's sprite, size and fit as they are now.
        // It doesn't follow later changes: Ready recolours and re-sorts the cloud, while the
        // shadow keeps shadowColor and its own layer.
        Object& shadow = Object::Create("Shadow", &spriteRenderer->Owner());
        shadow.SetLocalScale(shadowScale);
        shadow.SetLocalPosition(shadowPosition);
        SpriteRenderer& copy = shadow.Add<SpriteRenderer>();
        copy.sprite = spriteRenderer->sprite;
        copy.size = spriteRenderer->size;
        copy.fit = spriteRenderer->fit;
        copy.color = shadowColor;
        copy.sortingLayer = SortingLayer::Named("Shadow");
        shadowSpriteRenderer = &copy;
    }
    RandomStream& chance = Random::Looks();
    float distance = chance.Range(moveMin, moveMax);
    // The draw decides which way the cloud sets off, so neighbours need not drift alike. With
    // moveMin 1 and moveMax 3 the distance may be 2, or -2 when the draw is 1, counted from where
    // the cloud stands.
    if (chance.Range(0, 2) == 1) distance = -distance;
    Tweens::LocalMoveX(&Owner(), distance, duration)
        .Relative()
        .Ease(Ease::InOutSine)
        .Loops(Tween::forever, Loop::BackAndForth);
}

void UnopenCloud::Ready(SortingLayer sortingLayer, int sortingOrder) {
    if (!spriteRenderer) return;
    spriteRenderer->color = readyColor;
    spriteRenderer->sortingLayer = sortingLayer;
    spriteRenderer->sortingOrder = sortingOrder;
}

void UnopenCloud::Hide() {
    Object& self = Owner();
    // The drift from Init loops forever on this object; left running, it would compete with the
    // move below for the same x.
    Tweens::Kill(&self);
    // hideSpeed acts as a distance, not a rate: with direction (1, 0), speed 5 and hideDuration 2,
    // the cloud moves 5 units in 2 seconds. The 0 leaves its depth alone, and Join makes the
    // scaling run beside the move.
    Sequence blow = Tweens::Sequence(&self)
                        .Wait(hideDelay)
                        .Append(Tweens::LocalMove(&self, Vec3(hideDirection * hideSpeed, 0), hideDuration)
                                    .Relative()
                                    .Ease(Ease::Linear))
                        .Join(Tweens::Scale(&self, Vec3(hideScale), hideDuration).Relative().Ease(Ease::Linear));
    if (useFade && spriteRenderer) blow = blow.Join(Tweens::Fade(spriteRenderer, 0, hideDuration));
    // The shadow has a renderer of its own, so fading the cloud's alone would leave it visible.
    if (useFade && shadowSpriteRenderer) blow = blow.Join(Tweens::Fade(shadowSpriteRenderer, 0, hideDuration));
    // The cloud goes after hideDelay and hideDuration together. Without useFade it is still at its
    // full colour at that moment, so the move should have taken it out of sight.
    blow.OnComplete(this, [this] { Owner().Destroy(); });
}
