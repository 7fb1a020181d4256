/*
 * Turns the states, transitions and layers of a controller's content into a form that refers to
 * things by index. OnLoaded resolves each layer, and on the way gathers one list of animated
 * properties and one of parameters, shared by all layers. Those lists only grow at their ends, so
 * indices already handed out stay right. Check reports broken names within the content, while
 * CheckOn tests the gathered properties against the objects of one animator.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/StateBehaviour.h"
#include "engine/assets/ContentCheck.h"

namespace {

// Zero for a name that is no direction.
Vec2 DirectionNamed(std::string_view name) {
    // Diagonals are written unnormalised and brought to length 1 on return: "up-right" gives about
    // (0.71, 0.71).
    static const std::pair<std::string_view, Vec2> directions[] = {
        {"down", {0, -1}},       {"up", {0, 1}},          {"left", {-1, 0}},    {"right", {1, 0}},
        {"down-left", {-1, -1}}, {"down-right", {1, -1}}, {"up-left", {-1, 1}}, {"up-right", {1, 1}},
    };
    for (const auto& [known, direction] : directions) {
        if (known == name) return glm::normalize(direction);
    }
    return {};
}

void CheckTargets(const Named<Transition>& transitions, const AnimatorLayer& layer, const ContentCheck& check,
                  const std::string& place) {
    for (const std::string& name : transitions.names) {
        check.Require(layer.states.IndexOf(name) >= 0, place, fmt::format("no state \"{}\"", name));
    }
}

void CheckLayer(const AnimatorLayer& layer, const ContentCheck& check, const std::string& prefix) {
    check.Require(!layer.states.names.empty(), prefix + "states", "needs a state");
    CheckTargets(layer.any, layer, check, prefix + "any");
    for (std::size_t i = 0; i < layer.states.names.size(); ++i) {
        // May be null, in which case there are no transitions to look at.
        const AnimatorState* state = layer.states.values[i];
        if (state) CheckTargets(state->to, layer, check, prefix + "states." + layer.states.names[i] + ".to");
    }
}

}  // namespace

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Extends<AnimationClip>();
    schema.Field("clip", &AnimatorState::clip);
    schema.Field("directions", &AnimatorState::directions);
    schema.Field("speed", &AnimatorState::speed);
    schema.Field("randomStart", &AnimatorState::randomStart);
    schema.Field("to", &AnimatorState::to);
    schema.Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorState::Check(ContentCheck& check) const {
    AnimationClip::Check(check);
    // A state is itself a clip, so its own content is one of three possible sources. Having none
    // is allowed: it then plays as a clip without tracks.
    const bool isOwnClip = !tracks.names.empty() || !events.empty() || loop;
    // Adds the three conditions as 0 or 1, so a state with both a clip and directions makes 2 and
    // fails.
    check.Require(isOwnClip + (clip != nullptr) + !directions.names.empty() <= 1, "clip",
                  "a state has a clip, directions, or its own tracks, events and loop: only one of these");
    check.Require(speed >= 0, "speed", "must not be negative");
    for (const std::string& name : directions.names) {
        check.Require(DirectionNamed(name) != Vec2(0), "directions", fmt::format("\"{}\" is no direction", name));
    }
}

void AnimatorLayer::Describe(Schema<AnimatorLayer>& schema) {
    schema.Required("states", &AnimatorLayer::states);
    schema.Field("any", &AnimatorLayer::any);
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Required("states", &AnimatorController::states);
    schema.Field("any", &AnimatorController::any);
    schema.Field("layers", &AnimatorController::layers);
    schema.Field("parameters", &AnimatorController::parameters);
}

void AnimatorController::OnLoaded() {
    // Makes the controller's own states a layer like the others. It is a member because Resolve
    // keeps a pointer to the layer; for the same reason the loop below goes by reference, and the
    // layers must stay where they are afterwards.
    firstLayer = {states, any};
    Resolve(firstLayer);
    for (const AnimatorLayer& layer : layers.values) Resolve(layer);
}

// Gives up the whole layer if one state is null: leaving out just that state would shift those
// after it, and transitions refer to states by their position.
void AnimatorController::Resolve(const AnimatorLayer& layer) {
    // Either has been reported as a content error.
    if (layer.states.values.empty() || std::ranges::count(layer.states.values, nullptr) > 0) return;
    Layer made{.authored = &layer, .any = Resolve(layer.any, layer)};
    for (const AnimatorState* state : layer.states.values) {
        made.states.push_back({state, MotionsOf(*state), Resolve(state->to, layer)});
    }
    resolved.push_back(std::move(made));
}

std::vector<Transition> AnimatorController::Resolve(const Named<Transition>& transitions, const AnimatorLayer& layer) {
    std::vector<Transition> made;
    for (std::size_t i = 0; i < transitions.names.size(); ++i) {
        // A copy, so the authored transition stays as it was read.
        Transition transition = transitions.values[i];
        transition.state = layer.states.IndexOf(transitions.names[i]);
        for (Transition::Terms& terms : transition.alternatives) {
            for (TransitionTerm& term : terms) {
                // Also gives a parameter that the content did not declare a place, starting at 0.
                if (term.subject == TransitionTerm::Subject::Parameter) term.parameter = AddParameter(term.name);
            }
        }
        // An unknown target has index -1 and is dropped here; Check reports its name.
        if (transition.state >= 0) made.push_back(std::move(transition));
    }
    return made;
}

std::vector<AnimatorController::Motion> AnimatorController::MotionsOf(const AnimatorState& state) {
    std::vector<Motion> motions;
    for (std::size_t i = 0; i < state.directions.names.size(); ++i) {
        const AnimationClip* clip = state.directions.values[i];
        if (clip) motions.push_back(MotionOf(*clip, DirectionNamed(state.directions.names[i])));
    }
    // No directions, or none with a clip: the one motion is the named clip, or else the state
    // itself, with a zero direction.
    if (motions.empty()) {
        motions.push_back(MotionOf(*(state.clip ? state.clip : static_cast<const AnimationClip*>(&state)), {}));
    } else {
        // Only states with directions need these two, so that a controller without any does not
        // gain them.
        AddParameter(moveX);
        AddParameter(moveY);
    }
    return motions;
}

AnimatorController::Motion AnimatorController::MotionOf(const AnimationClip& clip, Vec2 direction) {
    Motion motion{&clip, direction};
    for (const AnimationTrack& track : clip.tracks.values) {
        // Such a track has no keys to evaluate, and its property may be only half filled in.
        if (!track.IsValid()) continue;
        auto found = std::ranges::find(properties, track.Property());
        // Added at the end, as found is then end(). The iterator is assigned again because an
        // insertion can invalidate it. The axis is no part of a property, so tracks for
        // "Body:scale.x" and "Body:scale.y" share one entry.
        if (found == properties.end()) found = properties.insert(found, track.Property());
        motion.tracks.push_back({&track, static_cast<std::size_t>(found - properties.begin())});
    }
    return motion;
}

int AnimatorController::AddParameter(std::string_view name) {
    // A declared parameter keeps its authored start value; only a new name gets 0.
    if (parameters.IndexOf(name) < 0) {
        parameters.names.emplace_back(name);
        parameters.values.push_back(0);
    }
    return parameters.IndexOf(name);
}

void AnimatorController::Check(ContentCheck& check) const {
    // Reads the layer that OnLoaded fills; before that it would have no states and be reported as
    // empty.
    CheckLayer(firstLayer, check, "");
    for (std::size_t i = 0; i < layers.names.size(); ++i) {
        CheckLayer(layers.values[i], check, "layers." + layers.names[i] + ".");
    }
}

void AnimatorController::CheckOn(Object& root, const ContentCheck& check, std::string_view field) const {
    for (const AnimatedProperty& property : properties) {
        // Properties marked with "?" are passed over, so an object that lacks them is no error.
        if (property.mayBeMissing || property.FindHolder(root)) continue;
        check.Error(field, fmt::format("{}: {}", Path(), property.DescribeMissing()));
    }
}
