#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorPlayback.h"
#include "engine/base/Guard.h"
#include "engine/base/LiveList.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Renderer.h"

namespace {

LiveList<Animator> animators;

// Beyond the reach that it was measured at: for its keys and for how far the camera may move between two looks.
constexpr float cullingSlack = 2;
// An unseen animator advances once in this many frames.
constexpr int unseenStride = 4;

}  // namespace

Animator::Animator(AnimatorController* controller) : controller(controller) {}
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("controller", &Animator::controller);
    schema.Field("speed", &Animator::speed);
    schema.Field("unscaled", &Animator::unscaled);
    schema.Field("keepsState", &Animator::keepsState);
    schema.Field("cullsUnseen", &Animator::cullsUnseen);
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
    reach = -1;
    framesToSkip = 0;
    wasUnseen = false;
}

void Animator::OnEnable() {
    animators.Add(this);
}

void Animator::OnDisable() {
    animators.Remove(this);
    if (playback && !keepsState && !Owner().IsActive()) playback->StartOver();
}

bool Animator::IsSeen(std::span<const Rect> views) const {
    if (!cullsUnseen || reach < 0) return true;
    const Vec2 place = Owner().Position();
    const float margin = reach * 1.25f + cullingSlack;
    return std::ranges::any_of(views, [&](const Rect& view) {
        return place.x > view.min.x - margin && place.x < view.max.x + margin && place.y > view.min.y - margin &&
               place.y < view.max.y + margin;
    });
}

float Animator::MeasureReach() const {
    // A canvas is in other units than the world's views.
    if (Owner().GetInParents<Canvas>()) return std::numeric_limits<float>::infinity();
    const Vec2 place = Owner().Position();
    float farthest = 0;
    for (const Renderer* renderer : Owner().GetAllInChildren<Renderer>(Inactive::Include)) {
        const Rect& bounds = renderer->Bounds();
        if (bounds.IsEmpty()) continue;
        farthest =
            std::max(farthest, glm::length(glm::max(glm::abs(bounds.min - place), glm::abs(bounds.max - place))));
    }
    return farthest;
}

void Animator::UpdateAll(std::span<const Rect> views) {
    // Spreads the unseen over the frames of a stride.
    static int spread = 0;
    animators.ForEach([views](Animator& animator) {
        // Made once, on the first frame; from then on every frame of every animator finds it.
        if (!animator.playback && !animator.Playback()) return;
        const float seconds =
            std::max((animator.unscaled ? Time::UnscaledDelta() : Time::Delta()) * animator.speed, 0.0f);
        if (animator.framesToSkip > 0) {
            --animator.framesToSkip;
            animator.skippedSeconds += seconds;
            return;
        }
        Guard(
            [&] {
                const bool shows = animator.IsSeen(views);
                const float gathered = seconds + std::exchange(animator.skippedSeconds, 0.0f);
                animator.playback->Advance(animator, gathered, shows);
                if (shows && animator.cullsUnseen && animator.reach < 0) animator.reach = animator.MeasureReach();
                // The first time, a share of the stride, so that not all that went out of view together come back
                // together.
                if (!shows) animator.framesToSkip = animator.wasUnseen ? unseenStride - 1 : spread++ % unseenStride;
                animator.wasUnseen = !shows;
            },
            [&] { return "The animator of " + animator.Owner().Path(); });
    });
}
