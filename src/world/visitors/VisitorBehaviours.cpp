/*
 * Ties the three visitors' settings to blocks and objects in the scene. Each block's Init starts
 * its settings and then announces the feature unless the build was skipped; the flying visitor's
 * and the blessing's blocks subscribe first and turn later events into block states. For the
 * flying visitor, the shown event also works out a start point and a velocity, creates the object
 * and hands both over as FlyingTobboData. From there the object runs itself: taps pay rewards,
 * physics steps move it, and Update destroys it once it is outside its box.
 */
#include "world/visitors/VisitorBehaviours.h"

#include <algorithm>
#include <cmath>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/screen/TownScreen.h"
#include "world/visitors/GameBuilderFlyingTobboSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"
#include "world/visitors/GameBuilderPimsyPresentSettings.h"

namespace {

// The feature's banner, for a block that was just built.
void Announce(const GameBuilderDatabaseEntry& settings, bool isSkipBuild) {
    if (!isSkipBuild) UnlockAlertEvents::Show(settings.entryIcon, Localization::Translate(settings.entryDisplayName));
}

}  // namespace

void PimsyPresentBehaviour::Describe(Schema<PimsyPresentBehaviour>& schema) {
    schema.Required("pimsyPresentSettings", &PimsyPresentBehaviour::pimsyPresentSettings);
}

void PimsyPresentBehaviour::Init(GameBlock&, bool isSkipBuild) {
    pimsyPresentSettings->Init();
    Announce(*pimsyPresentSettings, isSkipBuild);
}

bool FlyingTobboData::Bounds::Contains(Vec3 point) const {
    // FlyingTobboShown sets extents.z to 0, so there a point is inside only if its z equals the
    // centre's exactly.
    const Vec3 offset = glm::abs(point - centre);
    return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

void FlyingTobboBehaviour::Describe(Schema<FlyingTobboBehaviour>& schema) {
    schema.Required("flyingTobboSettings", &FlyingTobboBehaviour::flyingTobboSettings);
}

void FlyingTobboBehaviour::Init(GameBlock& newBlock, bool isSkipBuild) {
    block = &newBlock;
    flyingTobboSettings->OnFlyingTobboShown.Subscribe(this, &FlyingTobboBehaviour::FlyingTobboShown);
    flyingTobboSettings->OnFlyingTobboHidden.Subscribe(this, &FlyingTobboBehaviour::FlyingTobboHidden);
    flyingTobboSettings->Init();
    Announce(*flyingTobboSettings, isSkipBuild);
}

void FlyingTobboBehaviour::OnDestroy() {
    if (!flyingTobboSettings) return;
    // Undoes the two subscriptions from Init, so the settings do not call a block that is gone.
    flyingTobboSettings->OnFlyingTobboShown.Unsubscribe(this, &FlyingTobboBehaviour::FlyingTobboShown);
    flyingTobboSettings->OnFlyingTobboHidden.Unsubscribe(this, &FlyingTobboBehaviour::FlyingTobboHidden);
}

Vec3 FlyingTobboBehaviour::CheckPoint(Vec3 ap1, Vec3 ap2, Vec3 bp1, Vec3 bp2) {
    // Solves ap1 + t * r = bp1 + u * s in the xy plane with cross products; both t and u must lie
    // in 0 to 1. For a from (0,0) to (-12,0) and b from (-5,-3) to (-5,3), den is -72, u is 0.5
    // and t is 30/72, which gives (-5,0).
    const Vec2 r = Vec2(ap2 - ap1), s = Vec2(bp2 - bp1);
    const float den = r.x * s.y - r.y * s.x;
    const float uNumerator = r.x * (ap1.y - bp1.y) - r.y * (ap1.x - bp1.x);
    const float tNumerator = (ap1.y - bp1.y) * s.x - (ap1.x - bp1.x) * s.y;
    // Parallel segments have a den of 0 and must leave before the division.
    if (den == 0 || (uNumerator == 0 && tNumerator == 0)) return Vec3(0);
    const float u = uNumerator / den, t = tNumerator / den;
    if (u < 0 || u > 1 || t < 0 || t > 1) return Vec3(0);
    return ap1 + Vec3(r * t, 0);
}

Vec3 FlyingTobboBehaviour::GetStartPosition(const FlyingTobboData::Bounds& resetBounds, Vec3 direction) {
    const float length = glm::length(direction);
    // A wind with next to no length becomes zero instead of being divided by it; the segment below
    // then has no length and CheckPoint returns zero.
    const Vec3 d = length > 1e-5f ? direction / length : Vec3(0);
    const float m = std::max(resetBounds.extents.x, resetBounds.extents.y) * 2;
    const Vec3 centre = resetBounds.centre;
    const Vec3 bottomLeft(centre.x - resetBounds.extents.x, centre.y - resetBounds.extents.y, 0);
    const Vec3 topLeft(centre.x - resetBounds.extents.x, centre.y + resetBounds.extents.y, 0);
    // The segment is 1.2 times the box's longer side. With extents (5,3) and wind (1,0) it runs
    // from the centre to 12 units left and meets the edge at x = -5. A wind blowing left, or one
    // so steep that the line leaves through the top or bottom first, gives zero.
    Vec3 start = CheckPoint(centre, centre - 1.2f * m * d, bottomLeft, topLeft);
    // Rounding could put the crossing a hair outside the box, where the visitor would vanish at once.
    if (start != Vec3(0)) start.x = bottomLeft.x;
    return start;
}

void FlyingTobboBehaviour::FlyingTobboShown() {
    // A visitor still flying is a child of this object, so it goes before the next one comes.
    for (Object* child : Owner().Children()) child->Destroy();
    const GameBuilderFlyingTobboSettings& settings = *flyingTobboSettings;
    FlyingTobboData data;
    data.resetBounds.centre = Owner().Position();
    data.resetBounds.extents = Vec3(settings.ResetWidth / 2, settings.ResetHeight / 2, 0);
    const Vec3 start = GetStartPosition(data.resetBounds, settings.WindDirection);
    // A random point between the two speeds: with 1, 3 and a draw of 0.5 the speed is 2.
    const float speed =
        settings.MinSpeed + (settings.WindSpeed - settings.MinSpeed) * std::clamp(Random::Value(), 0.0f, 1.0f);
    Object& visitor = settings.VisualPrefab->Instantiate(&Owner());
    // Held inactive until Init has set its data and position; an Update before that would test
    // against the default box, which has no size.
    visitor.SetActive(false);
    data.from = Vec3(start.x, start.y, 0);
    // The direction is not normalised here, unlike in GetStartPosition, so its length scales the
    // velocity: a length of 2 doubles it.
    data.wind = settings.WindDirection * speed;
    visitor.Require<FlyingTobbo>().Init(data);
    block->ChangeState(1);
}

void FlyingTobboBehaviour::FlyingTobboHidden() {
    if (block) block->ChangeState(0);
}

void FlyingTobbo::Describe(Schema<FlyingTobbo>& schema) {
    schema.Required("flyingTobboSettings", &FlyingTobbo::flyingTobboSettings);
    schema.Field("animator", &FlyingTobbo::animator);
    schema.Required("rg", &FlyingTobbo::rg);
}

void FlyingTobbo::Init(const FlyingTobboData& newData) {
    dropCount = 0;
    data = newData;
    Show();
}

void FlyingTobbo::Show() {
    isStop = false;
    isHide = false;
    speed = 1;
    // Carries the whole wind velocity, not a unit vector; speed is only a factor of 1 for moving
    // or 0 for stopped.
    direction = Vec2(data.wind);
    if (Body* body = rg) body->velocity = Vec2(0);
    Owner().SetPosition(data.from);
    Owner().SetActive(true);
}

void FlyingTobbo::OnStart() {
    activeNoti = TownScreen::AddActiveNoti("tobbo");
    flyingTobboSettings->OnFlyingTobboTargeted.Subscribe(this, &FlyingTobbo::FlyingTobboTargeted);
}

void FlyingTobbo::OnDestroy() {
    if (IActiveNoti* noti = activeNoti) noti->Remove();
    if (flyingTobboSettings) {
        flyingTobboSettings->OnFlyingTobboTargeted.Unsubscribe(this, &FlyingTobbo::FlyingTobboTargeted);
    }
}

void FlyingTobbo::Click() {
    // Once the last reward has dropped, further taps end here. A tap during the pause still counts
    // and starts the second over.
    if (isHide) return;
    speed = 0;
    isStop = true;
    waitTimer = 1;
    Drop();
}

void FlyingTobbo::Drop() {
    if (Animator* look = animator) look->Play("ClickSign");
    if (VisualEffectsManager::Instance) {
        VisualEffectsManager::Instance->Show(flyingTobboSettings->RewardVisualEffectEntry, Owner());
    }
    // With a RewardDropCount of 3, taps one to three each call GetReward, and the third also calls
    // GetRewarded and Hide. With 0 each tap returns here, so tapping never sends the visitor away.
    if (dropCount >= flyingTobboSettings->RewardDropCount) return;
    ++dropCount;
    flyingTobboSettings->GetReward();
    if (dropCount == flyingTobboSettings->RewardDropCount) {
        flyingTobboSettings->GetRewarded();
        Hide();
    }
}

// Click has just set speed to 0, so the upward force is zero too until Update ends the pause and
// puts speed back to 1.
void FlyingTobbo::Hide() {
    isHide = true;
    direction = Vec2(0, 1);
    if (Body* body = rg) body->velocity = Vec2(0);
}

void FlyingTobbo::Update() {
    if (isStop) {
        waitTimer -= Time::Delta();
        if (waitTimer <= 0) {
            isStop = false;
            speed = 1;
        }
    }
    // The one way out for a drifting visitor and a rising one alike. The settings are told before
    // the object is destroyed.
    if (!data.resetBounds.Contains(Owner().Position())) {
        flyingTobboSettings->HideFlyingTobbo();
        Owner().Destroy();
    }
}

void FlyingTobbo::PhysicsUpdate() {
    Body* body = rg;
    if (!body) return;
    // Leaving uses a force, so the rise gathers pace; drifting sets the velocity afresh in each
    // step, which overrides whatever else pushed the body.
    if (isHide) {
        body->AddForce(direction * 10.0f * speed);
    } else {
        body->velocity = direction * speed;
    }
}

void FlyingTobbo::FlyingTobboTargeted() {
    if (GameDatabase::Instance) GameDatabase::Instance->CameraSettings().Move(Owner().Position());
}

void IdolYarrelBehaviour::Describe(Schema<IdolYarrelBehaviour>& schema) {
    schema.Required("idolYarrelSettings", &IdolYarrelBehaviour::idolYarrelSettings);
}

void IdolYarrelBehaviour::Init(GameBlock& newBlock, bool isSkipBuild) {
    block = &newBlock;
    // Subscribed before the settings' Init starts the timer, so an event raised during that call
    // already reaches this block.
    idolYarrelSettings->OnIdolYarrelBlessStarted.Subscribe(this, &IdolYarrelBehaviour::BlessStarted);
    idolYarrelSettings->OnIdolYarrelBlessEnded.Subscribe(this, &IdolYarrelBehaviour::BlessEnded);
    idolYarrelSettings->Init();
    Announce(*idolYarrelSettings, isSkipBuild);
}

void IdolYarrelBehaviour::OnDestroy() {
    if (!idolYarrelSettings) return;
    idolYarrelSettings->OnIdolYarrelBlessStarted.Unsubscribe(this, &IdolYarrelBehaviour::BlessStarted);
    idolYarrelSettings->OnIdolYarrelBlessEnded.Unsubscribe(this, &IdolYarrelBehaviour::BlessEnded);
}

void IdolYarrelBehaviour::BlessStarted() {
    if (block) block->ChangeState(1);
}

void IdolYarrelBehaviour::BlessEnded() {
    if (block) block->ChangeState(0);
}
