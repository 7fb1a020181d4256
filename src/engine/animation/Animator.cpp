#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorPlayback.h"
#include "engine/base/Guard.h"
#include "engine/base/LiveList.h"
#include "engine/base/Time.h"

namespace {

LiveList<Animator> animators;

}  // namespace

Animator::Animator(AnimatorController* controller) : controller(controller) {}
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("controller", &Animator::controller);
    schema.Field("speed", &Animator::speed);
    schema.Field("unscaled", &Animator::unscaled);
    schema.Field("keepsState", &Animator::keepsState);
    schema.Method("Play", &Animator::Play);
    schema.Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::Check(ContentCheck& check) const {
    if (controller) controller->CheckOn(Owner(), check, "controller");
}

AnimatorPlayback* Animator::Playback() const {
    if (!playback && controller) playback = std::make_unique<AnimatorPlayback>(*controller);
    return playback.get();
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Playback()) playback->Set(name, {.value = value});
}

void Animator::SetTrigger(const std::string& name) {
    if (Playback()) playback->Set(name, {.value = 1, .isTrigger = true});
}

float Animator::GetFloat(std::string_view name) const {
    return Playback() ? playback->Get(name) : 0;
}

void Animator::Play(const std::string& state) {
    if (Playback() && !playback->Request(state)) Log::Warning("{} has no state \"{}\"", controller->Path(), state);
}

bool Animator::IsIn(std::string_view state) const {
    return Playback() && playback->IsIn(state);
}

void Animator::Rebind() {
    if (playback) playback->Unbind();
}

void Animator::OnEnable() {
    animators.Add(this);
}

void Animator::OnDisable() {
    animators.Remove(this);
    if (playback && !keepsState && !Owner().IsActive()) playback->StartOver();
}

void Animator::UpdateAll() {
    animators.ForEach([](Animator& animator) {
        if (!animator.Playback()) return;
        const float seconds = (animator.unscaled ? Time::UnscaledDelta() : Time::Delta()) * animator.speed;
        Guard([&] { animator.playback->Advance(animator, std::max(seconds, 0.0f)); },
              [&] { return "The animator of " + animator.Owner().Path(); });
    });
}
