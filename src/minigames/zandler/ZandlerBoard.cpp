/*
 * Runs the play field of the stall: characters rise from holes, can be hit for a while and drop
 * back, and a hammer swings on each hit. A hole makes its character and gives it arm images and
 * two callbacks; the character calls one of them when hit, and the hole passes the result on
 * through ZLEvents. The controller gathers the characters at the game start event, then repeatedly
 * waits and raises a random one that reports itself ready, until the end event stops it. Poses,
 * waiting times and the pose on the sign come from the shared settings. The holes must therefore
 * be filled before the game starts.
 */
#include "minigames/zandler/ZandlerBoard.h"

#include <algorithm>

#include "GameBuilder/templates/SoundTemplate.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Refusal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"

namespace {

void PlaySound(const SoundTemplate* sound) {
    if (sound) sound->Play();
}

// A null pose clears both images rather than leaving the previous sprites in place.
void ShowPose(Handle<Image> front, Handle<Image> back, const ZandlerCharacterArmData* pose) {
    if (front) front->SetSprite(pose ? pose->Front : nullptr);
    if (back) back->SetSprite(pose ? pose->Back : nullptr);
}

void ShowArm(Handle<Image> arm, bool shown) {
    if (arm) arm->Owner().SetActive(shown);
}

// Out of the basket and back in, as every character does when a game ends and once when it is made.
Sequence PeekSequence(Object& character, Tracked* receiver, std::function<void(bool)> showArms) {
    // The whole peek takes 0.9 seconds: 0.2 up, 0.5 held and 0.2 down. The arms go before the drop
    // begins, so they don't hang on the rim while the body sinks.
    Handle<Object> self(character);
    return Tweens::Sequence(self)
        .Call(receiver, [showArms] { showArms(true); })
        .Append(Tweens::LocalMoveY(self, 0, 0.2f).Ease(Ease::OutBack))
        .Wait(0.5f)
        .Call(receiver, [showArms] { showArms(false); })
        .Append(Tweens::LocalMoveY(self, Developer_ZL_HoleCharacter::downY, 0.2f).Ease(Ease::OutBack));
}

}  // namespace

void Developer_ZL_HoleCharacter::Describe(Schema<Developer_ZL_HoleCharacter>& schema) {
    schema.Required("zandlerSettings", &Developer_ZL_HoleCharacter::zandlerSettings);
    schema.Method("Catch", &Developer_ZL_HoleCharacter::Catch);
}

void Developer_ZL_HoleCharacter::FrontArm(Image* image) {
    frontArm = image;
    ShowArm(frontArm, false);
}

void Developer_ZL_HoleCharacter::BackArm(Image* image) {
    backArm = image;
    ShowArm(backArm, false);
}

void Developer_ZL_HoleCharacter::ShowArms(bool shown) {
    ShowArm(frontArm, shown);
    ShowArm(backArm, shown);
}

void Developer_ZL_HoleCharacter::OnEnable() {
    ZLEvents::OnGameStart.Subscribe(this, &Developer_ZL_HoleCharacter::GameStart);
    ZLEvents::OnGameEnd.Subscribe(this, &Developer_ZL_HoleCharacter::GameEnd);
}

void Developer_ZL_HoleCharacter::OnDisable() {
    ZLEvents::OnGameStart.Unsubscribe(this, &Developer_ZL_HoleCharacter::GameStart);
    ZLEvents::OnGameEnd.Unsubscribe(this, &Developer_ZL_HoleCharacter::GameEnd);
}

// Reuses the end of a game for the first peek. The character isn't ready until that peek completes
// or a game starts.
void Developer_ZL_HoleCharacter::OnStart() {
    GameEnd();
}

void Developer_ZL_HoleCharacter::GameStart() {
    on = false;
    ready = true;
    // Kept apart from "on", which is also false while a character is down during a round; Catch
    // needs the difference to tell a plain miss from a press between rounds.
    playing = true;
}

// Doesn't test readiness itself; the scheduler asks IsReady first.
void Developer_ZL_HoleCharacter::Up() {
    steps.Stop();
    Run(steps, Rise());
}

Routine Developer_ZL_HoleCharacter::Rise() {
    // Cleared before the first wait, so the scheduler can't pick this character again until Settle
    // sets it.
    ready = false;
    characterArm = zandlerSettings->PickCharacterArm();
    ShowPose(frontArm, backArm, characterArm);
    Tweens::LocalMoveY(Owner(), 0, 0.2f).Ease(Ease::OutBack);
    PlaySound(zandlerSettings->CharacterUpSoundTemplate);
    co_await Seconds(0.05f);
    ShowArms(true);
    co_await Seconds(0.15f);
    // The waits of 0.05 and 0.15 add up to the 0.2 of the rise, so a hit counts only once the
    // character is fully up. DownTimer comes last because it puts the next routine into the slot
    // this one runs in.
    on = true;
    DownTimer();
}

void Developer_ZL_HoleCharacter::DownTimer() {
    Run(steps, WaitDown());
}

Routine Developer_ZL_HoleCharacter::WaitDown() {
    co_await Seconds(zandlerSettings->CharacterDownTime());
    Down();
}

// Both ways down meet here: the time running out in WaitDown and a hit in CatchDown.
void Developer_ZL_HoleCharacter::Down() {
    Run(steps, Settle());
}

Routine Developer_ZL_HoleCharacter::Settle() {
    on = false;
    Tweens::LocalMoveY(Owner(), downY, 0.2f).Ease(Ease::OutBack);
    ShowArms(false);
    // As long as the drop, so the hole is offered again only when the character is back at the
    // bottom. After a hit that makes 0.1 + 0.2 = 0.3 seconds.
    co_await Seconds(0.2f);
    ready = true;
}

void Developer_ZL_HoleCharacter::Catch() {
    if (on) {
        Run(steps, CatchDown());
    } else if (!playing) {
        // Between rounds a basket pressed wobbles and says no: a round begins with Play. A miss in a round stays quiet.
        Object* hole = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
        // Looks two levels up, as the character is made under the hole's root. Where no hole is
        // found there, only the wobble is left out and the refusal is still raised. A wobble under
        // way isn't started again by quick presses.
        if (hole && hole->Get<Developer_ZL_Hole>() && !Tweens::IsPlaying(hole)) {
            Tweens::PunchPosition(hole, Vec3(refusalShake, 0, 0), Refusal::shakeSeconds, {.elasticity = 0.5f});
        }
        Refusal::OnRefused.Raise();
    }
}

Routine Developer_ZL_HoleCharacter::CatchDown() {
    // Cleared before the callback, so a second press during the 0.1 second pause can't score the
    // same character twice.
    on = false;
    const auto& hit = zandlerSettings->IsWarningCharacterArm(characterArm) ? onWrong : onCatch;
    if (hit) hit();
    co_await Seconds(0.1f);
    Down();
}

void Developer_ZL_HoleCharacter::GameEnd() {
    steps.Stop();
    on = false;
    ready = false;
    playing = false;
    // Ends a rise or drop still moving this object, which would otherwise pull against the peek on
    // the same axis.
    Tweens::Kill(Owner());
    PeekSequence(Owner(), this, [this](bool shown) { ShowArms(shown); }).OnComplete(this, [this] { ready = true; });
}

void Developer_ZL_Hammer::Describe(Schema<Developer_ZL_Hammer>& schema) {
    schema.Field("r1", &Developer_ZL_Hammer::r1);
    schema.Field("r3", &Developer_ZL_Hammer::r3);
    schema.Field("time", &Developer_ZL_Hammer::time);
    schema.Field("effectTime", &Developer_ZL_Hammer::effectTime);
    schema.Field("ease", &Developer_ZL_Hammer::ease);
    schema.Required("hammer", &Developer_ZL_Hammer::hammer);
    schema.Required("effect", &Developer_ZL_Hammer::effect);
    schema.Field("sound", &Developer_ZL_Hammer::sound);
}

void Developer_ZL_Hammer::OnStart() {
    hammer->SetActive(true);
    effect->SetActive(false);
    hammer->SetLocalRotation(r1);
    // With the default times the impact shows at 0.12 seconds, just before the swing ends at 0.15.
    // The hammer is then hidden, but its owner stays one more second so that the effect can be
    // seen, and goes at 1.15.
    Tweens::Sequence(Owner())
        .Append(Tweens::Rotate(hammer, r3, time).Ease(ease))
        .CallAt(effectTime, this,
                [this] {
                    effect->SetActive(true);
                    PlaySound(sound);
                })
        .Call(this, [this] { hammer->SetActive(false); })
        .Wait(1)
        .OnComplete(this, [this] { Owner().Destroy(); });
}

void Developer_ZL_Hole::Describe(Schema<Developer_ZL_Hole>& schema) {
    schema.Required("root", &Developer_ZL_Hole::root);
    schema.Required("frontArm", &Developer_ZL_Hole::frontArm);
    schema.Required("backArm", &Developer_ZL_Hole::backArm);
    schema.Required("hammerRoot", &Developer_ZL_Hole::hammerRoot);
    schema.Field("hammerTemplate", &Developer_ZL_Hole::hammerTemplate);
}

// Inactive children are searched too. A template without a character leaves the hole unwired;
// otherwise the arms handed over are hidden at once and stay so until the character shows them.
void Developer_ZL_Hole::Init(const Template& characterTemplate) {
    Object& made = characterTemplate.Instantiate(root);
    auto* character = made.GetInChildren<Developer_ZL_HoleCharacter>(Inactive::Include);
    if (!character) return;
    character->FrontArm(frontArm);
    character->BackArm(backArm);
    character->OnCatch([this] { Catch(); });
    character->OnWrong([this] { Wrong(); });
}

void Developer_ZL_Hole::Catch() {
    ZLEvents::GetScore(GameBuilderZandlerSettings::hitScore);
    Hammer();
}

void Developer_ZL_Hole::Wrong() {
    ZLEvents::Wrong();
    Hammer();
}

// Swings for right and wrong hits alike; without a template the hit still counts, just with no
// hammer.
void Developer_ZL_Hole::Hammer() {
    if (hammerTemplate) hammerTemplate->Instantiate(hammerRoot);
}

void Developer_ZL_HoleController::Describe(Schema<Developer_ZL_HoleController>& schema) {
    schema.Required("zandlerSettings", &Developer_ZL_HoleController::zandlerSettings);
}

void Developer_ZL_HoleController::OnEnable() {
    ZLEvents::OnGameStart.Subscribe(this, &Developer_ZL_HoleController::GameStart);
    ZLEvents::OnGameEnd.Subscribe(this, &Developer_ZL_HoleController::GameEnd);
}

void Developer_ZL_HoleController::OnDisable() {
    ZLEvents::OnGameStart.Unsubscribe(this, &Developer_ZL_HoleController::GameStart);
    ZLEvents::OnGameEnd.Unsubscribe(this, &Developer_ZL_HoleController::GameEnd);
}

void Developer_ZL_HoleController::GameStart() {
    holeSetter = Owner().GetAllInChildren<IZLHoleSetter>();
    // Runs parallel to holeSetter, index by index. The interface pointers can't tell whether their
    // component still exists, so the handle of the same index answers that before a setter is
    // used.
    holeLives.clear();
    for (IZLHoleSetter* setter : holeSetter) holeLives.emplace_back(dynamic_cast<Component*>(setter));
    UpTimer();
}

void Developer_ZL_HoleController::GameEnd() {
    loop.Stop();
}

void Developer_ZL_HoleController::UpTimer() {
    Run(loop, Schedule());
}

// The wait is read anew on every pass, so a changed interval takes effect from the next one. If no
// character is free, that turn is skipped and a full wait follows. The loop has no end of its own
// and runs until GameEnd stops the slot.
Routine Developer_ZL_HoleController::Schedule() {
    std::vector<IZLHoleSetter*> free;
    while (true) {
        co_await Seconds(zandlerSettings->CharacterUpTime());
        free.clear();
        for (std::size_t i = 0; i < holeSetter.size(); ++i) {
            if (holeLives[i] && holeSetter[i]->IsReady()) free.push_back(holeSetter[i]);
        }
        if (!free.empty()) Random::Pick(free)->Up();
    }
}

void Developer_ZL_Warning::Describe(Schema<Developer_ZL_Warning>& schema) {
    schema.Required("zandlerSettings", &Developer_ZL_Warning::zandlerSettings);
    schema.Required("frontArm", &Developer_ZL_Warning::frontArm);
    schema.Required("backArm", &Developer_ZL_Warning::backArm);
}

void Developer_ZL_Warning::OnStart() {
    // Subscribed from start to destruction rather than while enabled, so the subscription outlasts
    // the sign being switched off. The direct call after it shows the pose already chosen by then.
    ZLEvents::OnChangeWarning.Subscribe(this, &Developer_ZL_Warning::ChangeWarning);
    ChangeWarning();
}

void Developer_ZL_Warning::OnDestroy() {
    ZLEvents::OnChangeWarning.Unsubscribe(this, &Developer_ZL_Warning::ChangeWarning);
}

void Developer_ZL_Warning::ChangeWarning() {
    ShowPose(frontArm, backArm, zandlerSettings->WarningCharacterArm());
}

void Developer_ZL_Character::Describe(Schema<Developer_ZL_Character>& schema) {
    schema.Required("zandlerSettings", &Developer_ZL_Character::zandlerSettings);
    schema.Field("frontArm", &Developer_ZL_Character::frontArm);
    schema.Field("backArm", &Developer_ZL_Character::backArm);
    schema.Field("updelay", &Developer_ZL_Character::updelay);
    schema.Field("downdelay", &Developer_ZL_Character::downdelay);
    schema.Field("catchdelay", &Developer_ZL_Character::catchdelay);
    schema.Method("Catch", &Developer_ZL_Character::Catch);
}

void Developer_ZL_Character::OnEnable() {
    ZLEvents::OnGameStart.Subscribe(this, &Developer_ZL_Character::GameStart);
    ZLEvents::OnGameEnd.Subscribe(this, &Developer_ZL_Character::GameEnd);
}

void Developer_ZL_Character::OnDisable() {
    ZLEvents::OnGameStart.Unsubscribe(this, &Developer_ZL_Character::GameStart);
    ZLEvents::OnGameEnd.Unsubscribe(this, &Developer_ZL_Character::GameEnd);
}

void Developer_ZL_Character::OnStart() {
    Peek();
}

void Developer_ZL_Character::ShowArms(bool shown) {
    ShowArm(frontArm, shown);
    ShowArm(backArm, shown);
}

void Developer_ZL_Character::Peek() {
    PeekSequence(Owner(), this, [this](bool shown) { ShowArms(shown); });
}

// Stopping the slot breaks the endless chain of Rise and Fall; the tweens are killed before the
// peek takes over the same object.
void Developer_ZL_Character::GameEnd() {
    steps.Stop();
    on = false;
    Tweens::Kill(Owner());
    Peek();
}

void Developer_ZL_Character::UpTimer() {
    Run(steps, Rise());
}

// The pose is chosen before the wait, while the character is still down. With the default updelay
// it can be hit 0.05 + 0.2 = 0.25 seconds after it starts to rise.
Routine Developer_ZL_Character::Rise() {
    characterArm = zandlerSettings->PickCharacterArm();
    ShowPose(frontArm, backArm, characterArm);
    co_await Seconds(zandlerSettings->CharacterUpTime());
    Tweens::LocalMoveY(Owner(), 0, 0.2f).Ease(Ease::OutBack);
    PlaySound(zandlerSettings->CharacterUpSoundTemplate);
    co_await Seconds(updelay);
    ShowArms(true);
    co_await Seconds(0.2f);
    on = true;
    DownTimer();
}

void Developer_ZL_Character::DownTimer() {
    Run(steps, Fall());
}

Routine Developer_ZL_Character::Fall() {
    co_await Seconds(zandlerSettings->CharacterDownTime());
    // Hits stop counting as the drop begins, while the arms stay visible for downdelay, by default
    // the 0.2 seconds the drop lasts. UpTimer then starts the next round trip.
    on = false;
    Tweens::LocalMoveY(Owner(), Developer_ZL_HoleCharacter::downY, 0.2f).Ease(Ease::OutCubic);
    co_await Seconds(downdelay);
    ShowArms(false);
    UpTimer();
}

void Developer_ZL_Character::Catch() {
    if (!on) return;
    Run(steps, CatchDown());
}

// Follows the same order as the hole's character, closing the hit window before reporting. Either
// callback may be empty, and the character then drops without scoring. It finishes by queuing its
// own next rise, as there is no scheduler to ask for it.
Routine Developer_ZL_Character::CatchDown() {
    on = false;
    const auto& hit = zandlerSettings->IsWarningCharacterArm(characterArm) ? onWrong : onCatch;
    if (hit) hit();
    co_await Seconds(0.1f);
    Tweens::LocalMoveY(Owner(), Developer_ZL_HoleCharacter::downY, 0.2f).Ease(Ease::OutBack);
    co_await Seconds(catchdelay);
    ShowArms(false);
    UpTimer();
}

void Developer_ZL_Combo::Describe(Schema<Developer_ZL_Combo>& schema) {
    schema.Field("countText", &Developer_ZL_Combo::countText);
}
