/*
 * Builds a car's look from its definition, drives it along a route and reacts to taps. Init must
 * come before Go, since it makes the look and the movement that Go uses. The movement reports
 * check point and goal back to CarRoot, which hands them to its listener; taps go to
 * CarClickBehaviour, added only to cars with a touch action.
 */
#include "world/cars/CarRoot.h"

#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/templates/SoundTemplate.h"
#include "core/util/SystemUtil.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/cars/WorldCar.h"
#include "world/daynight/MaterialSetter.h"
#include "world/effects/VisualEffectsManager.h"

void CarRoot::Describe(Schema<CarRoot>&) {}

void CarRoot::Init(GameCar& car) {
    gameCar = &car;
    Object& look = car.VisualPrefab ? car.VisualPrefab->Instantiate(&Owner()) : Object::Create("Visual", &Owner());
    look.SetLocalPosition(car.Position);
    look.SetLocalScale(car.Scale);
    look.SetActive(false);
    carVisual = look;
    if (car.VisualSpriteLibraryAsset) look.Add<SpriteLibrary>(car.VisualSpriteLibraryAsset);
    if (car.UseNightMaterial) IMaterialSetterInterface::SetAll(look, car.NightMaterial);
    if (car.Animator) {
        animator = look.Add<Animator>(car.Animator);
        animator->cullsUnseen = true;
    }
    if (car.UseSmokeVisualEffect && VisualEffectsManager::Instance) {
        // Shown at the car's root, because the look under it is still inactive at this point.
        VisualEffectsManager::Instance->Show(car.SmokeVisualEffectEntry, Owner());
    }
    if (car.UseTouchAction) Owner().Add<CarClickBehaviour>().Init(car);
    WaypointMovement& movement = Owner().Add<WaypointMovement>();
    // A car keeps its body's length and a little more behind the car ahead in its lane.
    movement.KeepApart({.traffic = WaypointMovement::Traffic::Car, .length = car.ColliderSize.x});
    waypointMovement = movement;
}

void CarRoot::Go(WaypointTemplate& waypointTemplate, ICarListener* newListener) {
    listener = newListener;
    carVisual->SetActive(true);
    // Passing this as the listener is what brings OnCheckPoint and OnGoal back here. The animator
    // is empty for a car whose definition has none.
    waypointMovement->Init(waypointTemplate, gameCar->MoveSpeed, animator, this);
    waypointMovement->Go();
}

void CarRoot::Bounce() {
    // Rewinding first lets a repeated jolt start from the resting scale, not from the middle of
    // the last one.
    Tweens::Rewind(carVisual);
    Tweens::PunchScale(carVisual, Vec3(0.2f, 0.2f, 1), 0.3f, {.vibrato = 10, .elasticity = 1});
}

void CarRoot::OnCheckPoint() {
    // The listener may be destroyed before the car, so the handle is read once and tested. The
    // listener gets the movement because it is the one to send the car on again.
    if (ICarListener* owner = listener) owner->OnCarDrop(*waypointMovement);
}

void CarRoot::OnGoal() {
    if (ICarListener* owner = listener) owner->OnCarGoal();
}

void CarClickBehaviour::Init(GameCar& newCar) {
    car = &newCar;
    SystemUtil::ChangeLayersRecursively(Owner(), "Car", false);
    // A collider already on the root is reused, but its offset and size are overwritten from the
    // definition.
    BoxCollider* box = Owner().Get<BoxCollider>();
    if (!box) box = &Owner().Add<BoxCollider>();
    box->offset = Vec2(car->ColliderOffset);
    box->size = Vec2(car->ColliderSize);
}

void CarClickBehaviour::Click() {
    // A tap jolts the root while Bounce jolts the look beneath it, so a payout and a tap can
    // overlap without rewinding each other.
    Tweens::Rewind(&Owner());
    Tweens::PunchScale(&Owner(), punchScale, 0.2f, {.vibrato = 3, .elasticity = 1});
    if (car->UseTouchSound && car->TouchSoundTemplate) car->TouchSoundTemplate->Play();
    if (car->UseTouchEffect && VisualEffectsManager::Instance) {
        VisualEffectsManager::Instance->Show(car->TouchTextVisualEffectEntry, Owner());
    }
}
