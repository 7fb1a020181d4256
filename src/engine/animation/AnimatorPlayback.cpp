/*
 * Plays a controller: moves every layer through its states in step with time, then writes the
 * keyed values to an object's properties. Advance binds on first use, updates the facing, steps
 * the layers in order, clears the triggers they used and lastly shows the chosen motions.
 * Behaviours and clip events run in the middle of this and may call Set, Request, StartOver or
 * Unbind. The last two set startedOver, which the steps check after such calls so that they return
 * instead of going on with a layer that was reset.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

// Keeps a walk along a diagonal from flickering between two clips.
constexpr float directionLoyalty = 0.05f;

// Looks the type up by typeid and copies the fields over, so the type has to be registered.
std::unique_ptr<StateBehaviour> CopyOf(const StateBehaviour& original) {
    Tracked* made = TypeRegistry::Get().Find(typeid(original))->create();
    std::unique_ptr<StateBehaviour> copy(static_cast<StateBehaviour*>(made));
    copy->CopyFieldsFrom(original);
    return copy;
}

}  // namespace

// Gives this playback its own behaviours, so that animators sharing a controller do not share
// their fields. Layers point into the controller, which has to outlive the playback with its
// layers unchanged.
AnimatorPlayback::AnimatorPlayback(const AnimatorController& controller)
    : controller(controller),
      parameters(controller.Parameters().values.size()),
      moveX(controller.Parameters().IndexOf(AnimatorController::moveX)),
      moveY(controller.Parameters().IndexOf(AnimatorController::moveY)) {
    for (const AnimatorController::Layer& plan : controller.Layers()) {
        Layer& layer = layers.emplace_back(Layer{&plan});
        for (const AnimatorController::State& state : plan.states) {
            Behaviours& copies = layer.behaviours.emplace_back();
            for (const StateBehaviour* behaviour : state.authored->behaviours) {
                if (behaviour) copies.push_back(CopyOf(*behaviour));
            }
        }
    }
    StartOver();
}

// Defined here because destroying the behaviours needs the complete StateBehaviour.
AnimatorPlayback::~AnimatorPlayback() = default;

// Replaces the flags too: a trigger set again after a transition used it is no longer used up and
// survives to the next advance. Unknown names are ignored.
void AnimatorPlayback::Set(std::string_view name, Parameter value) {
    if (const int index = controller.Parameters().IndexOf(name); index >= 0) parameters[index] = value;
}

float AnimatorPlayback::Get(std::string_view name) const {
    const int index = controller.Parameters().IndexOf(name);
    return index >= 0 ? parameters[index].value : 0;
}

// Reaches every layer that has a state of this name. A later request replaces one still waiting,
// and asking for the current state enters it again.
bool AnimatorPlayback::Request(std::string_view state) {
    bool found = false;
    for (Layer& layer : layers) {
        const int index = layer.plan->authored->states.IndexOf(state);
        if (index < 0) continue;
        layer.requested = index;
        found = true;
    }
    return found;
}

bool AnimatorPlayback::IsIn(std::string_view state) const {
    return std::ranges::any_of(layers, [state](const Layer& layer) {
        // A waiting request already counts as the state, which also covers the time after
        // StartOver, when no state is entered yet.
        return layer.plan->authored->states.names[layer.requested != none ? layer.requested : layer.state] == state;
    });
}

void AnimatorPlayback::StartOver() {
    for (std::size_t i = 0; i < parameters.size(); ++i) parameters[i] = {controller.Parameters().values[i]};
    for (Layer& layer : layers) {
        layer.state = none;
        // The first state is entered through an ordinary request; with no current state, Enter
        // calls no OnExit.
        layer.requested = 0;
    }
    facing = {0, -1};
    startedOver = true;
}

void AnimatorPlayback::Unbind() {
    // All motions go first, since Release spares whatever a layer still plays. Here everything
    // shown has to get its authored value back.
    for (Layer& layer : layers) layer.motion = nullptr;
    for (Layer& layer : layers) {
        if (layer.shown) Release(*std::exchange(layer.shown, nullptr));
    }
    isBound = false;
    StartOver();
}

void AnimatorPlayback::Bind(Object& root) {
    isBound = true;
    properties.clear();
    for (const AnimatedProperty& property : controller.Properties()) {
        Tracked* holder = property.FindHolder(root);
        if (!holder && !property.mayBeMissing) {
            Log::Error("{} on {}: {}", controller.Path(), root.Path(), property.DescribeMissing());
        }
        // Added even without a holder, because tracks find their property by its index in the
        // controller's list.
        properties.emplace_back(property, holder);
    }
}

void AnimatorPlayback::Advance(Animator& animator, float seconds, bool shows) {
    if (!isBound) Bind(animator.Owner());
    // StartOver also sets this outside an advance, so an old mark must not end this one.
    startedOver = false;
    Face();
    for (Layer& layer : layers) {
        Step(layer, animator, seconds);
        if (startedOver) return;
    }
    for (Parameter& parameter : parameters) {
        // Waiting until all layers have stepped lets one trigger move several of them.
        if (parameter.isUsedUp) parameter = {};
    }
    if (shows) Show();
}

// Standing still keeps the last facing.
void AnimatorPlayback::Face() {
    if (moveX == none || moveY == none) return;
    const Vec2 move(parameters[moveX].value, parameters[moveY].value);
    // A zero vector has no direction to normalize; (3, 4) becomes (0.6, 0.8).
    if (glm::dot(move, move) > 0) facing = glm::normalize(move);
}

// A request from before is entered first, then time moves on, and only then can events, behaviours
// or transitions lead to another state.
void AnimatorPlayback::Step(Layer& layer, Animator& animator, float seconds) {
    if (layer.requested != none) Enter(layer, std::exchange(layer.requested, none), animator);
    if (startedOver) return;

    if (layer.hasDirections) ChooseMotion(layer);
    const double before = layer.time;
    // Time counts clip lengths, so a change of direction keeps the phase. With speed 2 and a clip
    // of 0.5 seconds, 0.1 seconds add 0.4.
    layer.time += seconds * layer.speed / layer.length;
    // A loop reaches its end only in the step that passes a whole number, as from 1.9 to 2.1;
    // other clips stay at their end.
    layer.reachedEnd = layer.loops ? std::floor(layer.time) > std::floor(before) : layer.time >= 1;
    if (layer.hasEvents) {
        RaiseEvents(layer, before, animator);
        if (startedOver) return;
    }
    if (layer.isQuiet) {
        // Only an event can have made this request, as nothing else has run since the last one was
        // taken.
        if (layer.requested != none) Enter(layer, std::exchange(layer.requested, none), animator);
        return;
    }

    for (const auto& behaviour : layer.behaviours[layer.state]) {
        behaviour->OnUpdate(animator, static_cast<float>(layer.time - layer.startTime));
        if (startedOver) return;
    }
    // A request wins over transitions, which are then not tested and use up no trigger.
    const int next = layer.requested != none ? std::exchange(layer.requested, none) : NextState(layer);
    if (next != none) Enter(layer, next, animator);
}

void AnimatorPlayback::Enter(Layer& layer, int state, Animator& animator) {
    if (layer.state != none) {
        // The old state is still current here, so IsIn can name it while OnExit runs.
        for (const auto& behaviour : layer.behaviours[layer.state]) behaviour->OnExit(animator);
        if (startedOver) return;
    }
    const AnimatorController::State& plan = layer.plan->states[state];
    layer.state = state;
    // The start is kept so that time spent in the state counts from 0 even after a random start.
    layer.time = layer.startTime = plan.authored->randomStart ? Random::Looks().Range(0.0f, 1.0f) : 0;
    layer.speed = plan.authored->speed;
    layer.hasDirections = plan.motions.size() > 1;
    layer.isQuiet = layer.behaviours[state].empty() && layer.plan->any.empty() && plan.transitions.empty();
    // Needed for a single motion too: Step chooses again only among several, yet divides by the
    // length set here.
    ChooseMotion(layer);
    for (const auto& behaviour : layer.behaviours[state]) behaviour->OnEnter(animator);
}

void AnimatorPlayback::ChooseMotion(Layer& layer) const {
    const auto fit = [&](const Motion& motion) {
        // With facing (0.70, 0.71), a playing clip for (1, 0) scores 0.75 and stays ahead of the
        // 0.71 for (0, 1).
        return glm::dot(motion.direction, facing) + (&motion == layer.motion ? directionLoyalty : 0);
    };
    layer.motion = &*std::ranges::max_element(layer.plan->states[layer.state].motions, {}, fit);
    const AnimationClip& clip = *layer.motion->clip;
    layer.length = clip.length;
    layer.loops = clip.loop;
    layer.hasEvents = !clip.events.empty();
}

// Those from `from` up to but not including the layer's time, in every pass of the clip that lies between.
void AnimatorPlayback::RaiseEvents(const Layer& layer, double from, Animator& animator) const {
    const AnimationClip& clip = *layer.motion->clip;
    if (clip.events.empty()) return;
    // A clip that ends raises what is at its very end in the same frame, before a transition can leave it.
    if (!clip.loop && from >= 1) return;
    // An event at the very end lies at 1, so the limit has to be beyond it.
    const double to = !clip.loop && layer.time >= 1 ? 2 : layer.time;
    const double lastPass = clip.loop ? std::floor(to) : 0;
    // Begins a pass early when `from` is whole: at 2.0, an event at the end of pass 1 is still
    // due.
    for (double pass = std::max(std::ceil(from) - 1, 0.0); pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip.events) {
            const double at = pass + event.time / clip.length;
            if (at >= from && at < to && !startedOver) event.Raise(animator.Owner());
        }
    }
}

// The first transition that can be taken wins, those from any state before the state's own. Taking
// one marks its triggers, so the result has to be entered.
int AnimatorPlayback::NextState(const Layer& layer) {
    for (const Transition& transition : layer.plan->any) {
        // Without a trigger, a state would restart itself for as long as its condition holds.
        if (Takes(transition, layer, transition.state == layer.state)) return transition.state;
    }
    for (const Transition& transition : layer.plan->states[layer.state].transitions) {
        if (Takes(transition, layer, false)) return transition.state;
    }
    return none;
}

// One alternative is enough, but all its terms must hold. Only the triggers of the alternative
// taken are used up; others keep waiting.
bool AnimatorPlayback::Takes(const Transition& transition, const Layer& layer, bool needsTrigger) {
    const auto holds = [&](const TransitionTerm& term) { return term.HoldsFor(ValueOf(term, layer)); };
    const auto isTrigger = [&](const TransitionTerm& term) {
        return term.subject == TransitionTerm::Subject::Parameter && parameters[term.parameter].isTrigger;
    };
    for (const Transition::Terms& terms : transition.alternatives) {
        if (!std::ranges::all_of(terms, holds) || (needsTrigger && std::ranges::none_of(terms, isTrigger))) continue;
        for (const TransitionTerm& term : terms) {
            if (isTrigger(term)) parameters[term.parameter].isUsedUp = true;
        }
        return true;
    }
    return false;
}

float AnimatorPlayback::ValueOf(const TransitionTerm& term, const Layer& layer) const {
    switch (term.subject) {
        // In clip lengths since entry, not seconds: entered at 0.3 and now at 1.55 gives 1.25.
        case TransitionTerm::Subject::Time: return static_cast<float>(layer.time - layer.startTime);
        case TransitionTerm::Subject::End: return layer.reachedEnd;
        default: return parameters[term.parameter].value;
    }
}

// Gives the authored value back to what the motion keyed and nothing keys now.
void AnimatorPlayback::Release(const Motion& motion) const {
    for (const AnimatorController::Track& track : motion.tracks) {
        unsigned axes = track.keys->Axes();
        for (const Layer& layer : layers) {
            if (!layer.motion) continue;
            for (const AnimatorController::Track& playing : layer.motion->tracks) {
                // If the motion keyed two axes and a playing one keys the first, only the second
                // is restored.
                if (playing.property == track.property) axes &= ~playing.keys->Axes();
            }
        }
        const BoundProperty& property = properties[track.property];
        if (axes != 0) property.Write(property.Authored(), axes);
    }
}

void AnimatorPlayback::Show() {
    for (Layer& layer : layers) {
        const Motion* motion = layer.motion;
        // Every layer has its new motion by now, so this spares what earlier layers have just
        // written.
        if (const Motion* earlier = std::exchange(layer.shown, motion); earlier && earlier != motion) Release(*earlier);
        if (startedOver) return;
        // A loop at 2.25 shows phase 0.25; a clip that has ended holds phase 1.
        const auto phase = static_cast<float>(layer.loops ? glm::fract(layer.time) : std::min(layer.time, 1.0));
        for (const AnimatorController::Track& track : motion->tracks) {
            track.keys->Apply(properties[track.property], phase, layer.length);
        }
    }
}
