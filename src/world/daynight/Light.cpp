/*
 * Carries the clock's day and night into the look of the town. The manager hears each change and
 * gives its controller a target, 0 for day or 1 for night; the controller tweens towards it and
 * hands the value to the setters below it, which tint materials and the global light. Sprites with
 * two looks listen to the clock by themselves and cross-fade. Apart from the clock, two small
 * components put a given material on sprites.
 */
#include "world/daynight/Light.h"

#include "GameBuilder/database/GameDatabase.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/render/GlobalLight.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "world/daynight/MaterialSetter.h"

namespace {

using TimeType = GameBuilderTimeSettings::TimeType;

// Authored settings win over the database's. The result is null when there are neither, so callers
// test it.
GameBuilderTimeSettings* TimeSettingsOr(GameBuilderTimeSettings* authored) {
    if (authored) return authored;
    return GameDatabase::Instance ? &GameDatabase::Instance->TimeSettings() : nullptr;
}

}  // namespace

void IMaterialSetterInterface::SetAll(const Object& visual, Material* material) {
    for (IMaterialSetterInterface* setter : visual.GetAllInChildren<IMaterialSetterInterface>(Inactive::Include)) {
        setter->SetMaterial(material);
    }
}

void MaterialSetter::Describe(Schema<MaterialSetter>&) {}

void MaterialSetter::SetMaterial(Material* material) {
    if (SpriteRenderer* sprite = Owner().Get<SpriteRenderer>()) sprite->material = material;
}

void MaterialColorSetter::Describe(Schema<MaterialColorSetter>& schema) {
    schema.Field("gradient", &MaterialColorSetter::gradient);
    schema.Field("colorName", &MaterialColorSetter::colorName);
    schema.Field("materials", &MaterialColorSetter::materials);
    schema.Field("light", &MaterialColorSetter::light);
}

void MaterialColorSetter::SetColor(float time) {
    const Color color = gradient.Evaluate(time);
    for (Material* material : materials) {
        if (material) material->SetColor(colorName, color);
    }
    if (light) light->color = color;
}

void LightColorController::Describe(Schema<LightColorController>& schema) {
    schema.Field("time", &LightColorController::time);
}

void LightColorController::OnEnable() {
    // The look of the hour the manager knows, day when there is none.
    const LightManager* manager = LightManager::Instance;
    // Only the manager's own controller asks for its state; another one starts at day. If this
    // runs before the manager is enabled, the manager's JumpTo corrects the value afterwards.
    time = manager && manager->lightColorController.Get() == this && !manager->IsOn() ? 1 : 0;
    // Gathered anew at each enabling, hidden setters included. One added below while this stays
    // enabled is not tinted until the next enabling.
    setters = Owner().GetAllInChildren<MaterialSetterInterface>(Inactive::Include);
    for (MaterialSetterInterface* setter : setters) setter->Refresh();
    Push();
}

void LightColorController::OnDisable() {
    // Killed first, or a running tween could write its value over the reset. The push then leaves
    // the materials in their day colours, which matters because they are shared and can outlast
    // this object.
    tween.Kill();
    time = 0;
    Push();
}

void LightColorController::Update() {
    // The tween only writes `time`; this test sends it on, at most once a frame, and costs the
    // setters nothing while the light is steady. Code that sets `time` directly is picked up here
    // too.
    if (currentTime != time) Push();
}

void LightColorController::Push() {
    currentTime = time;
    for (MaterialSetterInterface* setter : setters) setter->SetColor(time);
}

void LightColorController::SetTime(float changeTime, float changeSpeed) {
    tween.Kill();
    // Starts from the present value, so a change of mind at 0.4 turns back from 0.4 without a
    // jump. Despite its name, changeSpeed is a duration: a larger number makes a slower change.
    tween = Tweens::Value(this, time, changeTime, changeSpeed, [this](float value) { time = value; });
}

void LightColorController::JumpTo(float value) {
    tween.Kill();
    time = value;
    // Pushed here and not left to Update, so that no frame shows the old light.
    Push();
}

void LightManager::Describe(Schema<LightManager>& schema) {
    schema.Field("lightColorController", &LightManager::lightColorController);
    schema.Field("timeSettings", &LightManager::timeSettings);
}

GameBuilderTimeSettings* LightManager::Settings() const {
    return TimeSettingsOr(timeSettings);
}

void LightManager::OnEnable() {
    GameBuilderTimeSettings* settings = Settings();
    if (!settings) return;
    settings->OnTimeChanged.Subscribe(this, &LightManager::TimeChanged);
    // The town takes the hour's look at once, whatever the clock did while it was away.
    isOn = !settings->IsNight();
    if (lightColorController) lightColorController->JumpTo(isOn ? 0 : 1);
}

void LightManager::OnDisable() {
    // Looked up again, as the database may be gone by now; then there is no event left to leave.
    if (GameBuilderTimeSettings* settings = Settings()) {
        settings->OnTimeChanged.Unsubscribe(this, &LightManager::TimeChanged);
    }
}

void LightManager::TimeChanged(TimeType type) {
    if (type == TimeType::Night) {
        Off();
    } else {
        On();
    }
}

// "On" is daylight, so the target is 0. Without settings the change takes 1.
void LightManager::On() {
    isOn = true;
    const GameBuilderTimeSettings* settings = Settings();
    if (lightColorController) lightColorController->SetTime(0, settings ? settings->TimeChangeSpeed : 1);
}

void LightManager::Off() {
    isOn = false;
    const GameBuilderTimeSettings* settings = Settings();
    if (lightColorController) lightColorController->SetTime(1, settings ? settings->TimeChangeSpeed : 1);
}

// Flips the light alone. The clock does not hear of it, and its next change sets the light again
// whatever was toggled here.
void LightManager::Toggle() {
    if (isOn) {
        Off();
    } else {
        On();
    }
}

void TimeSprite::Describe(Schema<TimeSprite>& schema) {
    schema.Field("daySr", &TimeSprite::daySr);
    schema.Field("nightSr", &TimeSprite::nightSr);
    schema.Field("timeSettings", &TimeSprite::timeSettings);
    schema.Field("fadeDuration", &TimeSprite::fadeDuration);
}

GameBuilderTimeSettings* TimeSprite::Settings() const {
    return TimeSettingsOr(timeSettings);
}

void TimeSprite::OnEnable() {
    GameBuilderTimeSettings* settings = Settings();
    if (!settings) return;
    settings->OnTimeTypeChanged.Subscribe(this, &TimeSprite::TypeChanged);
    // The current look at once; only changes cross-fade.
    fadeSequence.Kill();
    const bool night = settings->IsNight();
    // Only the alpha is written, so each sprite keeps its authored tint.
    if (daySr) daySr->color.a = night ? 0 : 1;
    if (nightSr) nightSr->color.a = night ? 1 : 0;
}

void TimeSprite::OnDestroy() {
    if (GameBuilderTimeSettings* settings = Settings()) {
        settings->OnTimeTypeChanged.Unsubscribe(this, &TimeSprite::TypeChanged);
    }
}

void TimeSprite::ChangeSprite(TimeType type) {
    // A fade still under way is stopped, or two sequences would pull the same alphas in opposite
    // directions.
    fadeSequence.Kill();
    const bool night = type == TimeType::Night;
    fadeSequence = Tweens::Sequence(this);
    // Joined, so both fades run over the same time: at nightfall the day sprite goes to 0 while
    // the night sprite goes to 1. Either sprite may be missing.
    if (daySr) fadeSequence.Join(Tweens::Fade(daySr, night ? 0 : 1, fadeDuration));
    if (nightSr) fadeSequence.Join(Tweens::Fade(nightSr, night ? 1 : 0, fadeDuration));
}

void ChangeMaterial::Describe(Schema<ChangeMaterial>& schema) {
    schema.Field("useUpdate", &ChangeMaterial::useUpdate);
    schema.Field("material", &ChangeMaterial::material);
}

void ChangeMaterial::Update() {
    if (!useUpdate) return;
    // Cleared before the work, so one request makes one pass; setting it again asks for another.
    useUpdate = false;
    for (SpriteRenderer* sprite : Owner().GetAllInChildren<SpriteRenderer>(Inactive::Include))
        sprite->material = material;
}
