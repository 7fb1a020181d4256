/*
 * Drives the button that speeds up hair production, and the scrolling picture that shows it
 * running. The hair settings own the state: the button asks them whether the speed-up is unlocked,
 * free or running, and a click asks them to start it. Their events then move the look between
 * labels and timer. SetUI rebuilds the look from that state, while the started and ended handlers
 * animate the change.
 */
#include "ui/hair/HairProduceSpeedUpBehaviour.h"

#include <cmath>

#include "core/scenes/Boot.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "world/hair/GameBuilderHairSettings.h"

namespace {

bool Booted() {
    return Boot::Done();
}

constexpr float changeSeconds = 0.5f;
// The resting height of whichever of labels and timer is hidden. The visible one rests at 0, so
// the two trade places.
constexpr float hiddenY = -20;

}  // namespace

void HairProduceSpeedUpBehaviour::Describe(Schema<HairProduceSpeedUpBehaviour>& schema) {
    using Self = HairProduceSpeedUpBehaviour;
    schema.Required("timerText", &Self::timerText);
    schema.Field("speedUpText", &Self::speedUpText);
    schema.Required("arrowImage", &Self::arrowImage);
    schema.Required("adCanvasGroup", &Self::adCanvasGroup);
    schema.Required("freeText", &Self::freeText);
    schema.Required("adText", &Self::adText);
    schema.Required("vipTicketObject", &Self::vipTicketObject);
    schema.Required("flowBg", &Self::flowBg);
    schema.Required("flowBar", &Self::flowBar);
    schema.Required("uiFlow", &Self::uiFlow);
    schema.Required("lockImage", &Self::lockImage);
    schema.Required("infinityImage", &Self::infinityImage);
    schema.Required("hairSettings", &Self::hairSettings);
}

void HairProduceSpeedUpBehaviour::OnCreate() {
    button = &Owner().Require<Button>();
    button->onClick.Subscribe(this, &HairProduceSpeedUpBehaviour::ClickProduceSpeedUp);
}

void HairProduceSpeedUpBehaviour::OnStart() {
    using Self = HairProduceSpeedUpBehaviour;
    // Held from start to destruction, not from enable to disable, so changes also arrive while the
    // button is switched off.
    hairSettings->OnHairTVHouseTicketChanged.Subscribe(this, &Self::HairTVHouseTicketChanged);
    hairSettings->OnHairProduceSpeedUpUnlocked.Subscribe(this, &Self::HairProduceSpeedUpUnlocked);
    hairSettings->OnHairProduceSpeedUpStarted.Subscribe(this, &Self::HairProduceSpeedUpStarted);
    hairSettings->OnHairProduceSpeedUpEnded.Subscribe(this, &Self::HairProduceSpeedUpEnded);
    hairSettings->OnHairProduceSpeedUpTimer.Subscribe(this, &Self::HairProduceSpeedUpTimer);
    // Empty until the first timer event brings a text.
    timerText->SetText("");
    SetUI(true);
    // Keeps OnEnable from building the look before the first SetUI here has run.
    started = true;
}

void HairProduceSpeedUpBehaviour::OnEnable() {
    if (started) SetUI(true);
}

void HairProduceSpeedUpBehaviour::OnDestroy() {
    using Self = HairProduceSpeedUpBehaviour;
    // Mirrors the list in OnStart. A subscription added there needs its line here, or the event
    // would keep a handler of a destroyed component.
    hairSettings->OnHairTVHouseTicketChanged.Unsubscribe(this, &Self::HairTVHouseTicketChanged);
    hairSettings->OnHairProduceSpeedUpUnlocked.Unsubscribe(this, &Self::HairProduceSpeedUpUnlocked);
    hairSettings->OnHairProduceSpeedUpStarted.Unsubscribe(this, &Self::HairProduceSpeedUpStarted);
    hairSettings->OnHairProduceSpeedUpEnded.Unsubscribe(this, &Self::HairProduceSpeedUpEnded);
    hairSettings->OnHairProduceSpeedUpTimer.Unsubscribe(this, &Self::HairProduceSpeedUpTimer);
}

void HairProduceSpeedUpBehaviour::SetUI(bool snap) {
    // Everything goes off first, and the branches below switch on only what the present state
    // calls for.
    button->SetInteractable(false);
    lockImage->Owner().SetActive(false);
    freeText->SetActive(false);
    adText->SetActive(false);
    vipTicketObject->SetActive(false);
    // Nothing can make the speed-up endless, so the infinity look never shows.
    infinityImage->Owner().SetActive(false);
    // Reading the record before the boot would save an empty progress over the player's.
    if (!Booted()) {
        // Until the boot is done the button looks locked and idle, whatever the record holds.
        lockImage->Owner().SetActive(true);
        SetRunning(false, snap);
        return;
    }
    if (hairSettings->Unlocked()) {
        button->SetInteractable(true);
        SetLabels();
    } else {
        lockImage->Owner().SetActive(true);
    }
    // The look follows a speed-up that began while the button was away, too.
    SetRunning(hairSettings->IsRunSpeedUp(), snap);
}

void HairProduceSpeedUpBehaviour::SetLabels() {
    if (!Booted()) return;
    const bool free = hairSettings->IsSpeedUpFree();
    const bool ticket = hairSettings->HasAdTicket();
    // One label shows at a time: free comes before the ticket, and the ticket before the ad. With
    // both free and a ticket, only the free label shows; with neither, only the ad label.
    freeText->SetActive(free);
    adText->SetActive(!free && !ticket);
    vipTicketObject->SetActive(!free && ticket);
}

void HairProduceSpeedUpBehaviour::SetRunning(bool running, bool snap) {
    const GameBuilderHairSettings& settings = *hairSettings;
    flowBg->color = running ? settings.HairProduceSpeedUpColorBgOn : settings.HairProduceSpeedUpColorBgOff;
    flowBar->color = running ? settings.HairProduceSpeedUpColorBarOn : settings.HairProduceSpeedUpColorBarOff;
    Sprite* arrow = running ? settings.HairProduceSpeedUpArrowOn : settings.HairProduceSpeedUpArrowOff;
    // With no arrow picture set for this state, the former one stays.
    if (arrow) arrowImage->SetSprite(arrow);
    running ? uiFlow->Play() : uiFlow->Stop();
    // Labels and timer move by the started and ended tweens, unless the button comes back after them.
    if (!snap) return;
    // A tween still under way would go on overwriting the values set below.
    speedUpSequence.Kill();
    adCanvasGroup->alpha = running ? 0 : 1;
    Object& labels = adCanvasGroup->Owner();
    // Only the height changes with the state; x is kept. Running puts the labels at -20 with alpha
    // 0 and the timer at 0 with alpha 1, the same end values as the started tween.
    labels.SetLocalPosition(Vec3(labels.LocalPosition().x, running ? hiddenY : 0, 0));
    Object& timer = timerText->Owner();
    timer.SetLocalPosition(Vec3(timer.LocalPosition().x, running ? 0 : hiddenY, 0));
    timerText->color.a = running ? 1 : 0;
}

void HairProduceSpeedUpBehaviour::PlaySequence(float labelsAlpha, float labelsY, float timerY, float timerAlpha) {
    // Ends a change still under way, so a start soon followed by an end doesn't leave two
    // sequences pulling at the same labels and timer.
    speedUpSequence.Kill();
    Object& labels = adCanvasGroup->Owner();
    speedUpSequence = Tweens::Sequence(this)
                          .Append(Tweens::Fade(adCanvasGroup, labelsAlpha, changeSeconds))
                          .Join(Tweens::LocalMoveY(&labels, labelsY, changeSeconds))
                          .Join(Tweens::LocalMoveY(&timerText->Owner(), timerY, changeSeconds))
                          .Join(Tweens::Fade(timerText.Get(), timerAlpha, changeSeconds));
}

void HairProduceSpeedUpBehaviour::HairProduceSpeedUpStarted() {
    const GameBuilderHairSettings& settings = *hairSettings;
    flowBg->color = settings.HairProduceSpeedUpColorBgOn;
    flowBar->color = settings.HairProduceSpeedUpColorBarOn;
    if (settings.HairProduceSpeedUpArrowOn) arrowImage->SetSprite(settings.HairProduceSpeedUpArrowOn);
    uiFlow->Play();
    // The labels fade out on their way to -20 while the timer fades in on its way to 0. The ended
    // handler plays the reverse.
    PlaySequence(0, hiddenY, 0, 1);
}

void HairProduceSpeedUpBehaviour::HairProduceSpeedUpEnded() {
    const GameBuilderHairSettings& settings = *hairSettings;
    flowBg->color = settings.HairProduceSpeedUpColorBgOff;
    flowBar->color = settings.HairProduceSpeedUpColorBarOff;
    if (settings.HairProduceSpeedUpArrowOff) arrowImage->SetSprite(settings.HairProduceSpeedUpArrowOff);
    uiFlow->Stop();
    PlaySequence(1, 0, hiddenY, 0);
}

void HairProduceSpeedUpBehaviour::HairProduceSpeedUpTimer(const std::string& remainTime) {
    timerText->SetText(remainTime);
}

void HairProduceSpeedUpBehaviour::ClickProduceSpeedUp() {
    // A press during a running speed-up is ignored, so it can't ask for a second one.
    if (!Booted() || hairSettings->IsRunSpeedUp()) return;
    hairSettings->SpeedUp();
    // No snap here: snapping would kill the tween if the speed-up has already started, and the
    // change would jump.
    SetUI(false);
}

void UIFlow::Describe(Schema<UIFlow>& schema) {
    schema.Required("image", &UIFlow::image);
    schema.Field("moveX", &UIFlow::moveX);
    schema.Field("moveY", &UIFlow::moveY);
    schema.Field("playOnAwake", &UIFlow::playOnAwake);
}

void UIFlow::Update() {
    if (!isFlow) return;
    const float delta = Time::Delta();
    // Keeps only the fraction of the offset, as a whole tile more looks the same and the number
    // stays small. From 0.9, a step of 0.2 gives 1.1, stored as 0.1. A negative speed keeps its
    // sign: -1.1 becomes -0.1.
    image->tileOffset = Vec2(std::fmod(image->tileOffset.x + moveX * delta, 1.0f),
                             std::fmod(image->tileOffset.y + moveY * delta, 1.0f));
}
