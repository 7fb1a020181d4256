#include "engine/animation/RunningTweens.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/TweenState.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Guard.h"
#include "engine/base/Time.h"

namespace {

// In creation order. Gaps and dead tweens stay until the end of an update, as a callback may be running in one.
std::vector<std::unique_ptr<TweenState>> running;

std::vector<Tween> TweensOf(const Tracked* target) {
    std::vector<Tween> found;
    if (!target) return found;
    for (const auto& tween : running) {
        if (tween && tween->Targets(*target) && tween->IsAlive()) found.emplace_back(*tween);
    }
    return found;
}

void Advance(TweenState& tween) {
    Guard([&] { tween.Advance(tween.unscaled ? Time::UnscaledDelta() : Time::Delta()); },
          [&] {
              // It would fail again in every frame.
              tween.Kill();
              const auto* object = dynamic_cast<const Object*>(tween.Target());
              return object ? "A tween of " + object->Path() : std::string("A tween");
          });
}

}  // namespace

TweenState& RunningTweens::Add(std::unique_ptr<TweenState> tween) {
    return *running.emplace_back(std::move(tween));
}

std::unique_ptr<TweenState> RunningTweens::Take(const TweenState& tween) {
    for (auto& entry : running | std::views::reverse) {
        if (entry.get() == &tween) return std::move(entry);
    }
    return nullptr;
}

namespace Tweens {

void Pause(Handle<Tracked> target) {
    for (const Tween& tween : TweensOf(target)) tween.Pause();
}

void Resume(Handle<Tracked> target) {
    for (const Tween& tween : TweensOf(target)) tween.Resume();
}

// The newest goes first here and in Rewind, so that the oldest start value is the one that stays.
void Restart(Handle<Tracked> target) {
    const std::vector<Tween> tweens = TweensOf(target);
    for (const Tween& tween : tweens | std::views::reverse) tween.Restart();
}

void Rewind(Handle<Tracked> target) {
    const std::vector<Tween> tweens = TweensOf(target);
    for (const Tween& tween : tweens | std::views::reverse) tween.Rewind();
}

void Complete(Handle<Tracked> target) {
    for (const Tween& tween : TweensOf(target)) tween.Complete();
}

void Kill(Handle<Tracked> target) {
    for (const Tween& tween : TweensOf(target)) tween.Kill();
}

bool IsPlaying(Handle<Tracked> target) {
    return std::ranges::any_of(TweensOf(target), &Tween::IsPlaying);
}

std::size_t Count() {
    return std::ranges::count_if(running, [](const auto& tween) { return tween && tween->IsAlive(); });
}

void Update() {
    // What a callback creates waits for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i] && !running[i]->paused) Advance(*running[i]);
    }
    std::erase_if(running, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

void Reset() {
    running.clear();
}

}  // namespace Tweens
