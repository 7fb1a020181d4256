#pragma once

#include <memory>
#include <vector>

#include "engine/animation/TweenState.h"

// The time line behind a Sequence. It owns its tweens.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(Tracked& target) : TweenState(target, 0) { ease = ::Ease::Linear; }

    void Append(std::unique_ptr<TweenState> tween);
    void Join(std::unique_ptr<TweenState> tween) { Insert(lastAppend, std::move(tween)); }
    void Insert(double time, std::unique_ptr<TweenState> tween);
    void Wait(float seconds);

private:
    struct Step {
        double start;
        std::unique_ptr<TweenState> tween;
    };

    void Show(double time, const Walk& walk) override;
    void ShowLater(double time, const Walk& walk);
    void ShowEarlier(double time, const Walk& walk);
    void StartOver(Origin origin) override;

    std::vector<Step> steps;  // By start, then in the order they were added.
    double nextAppend = 0;
    double lastAppend = 0;
    double shown = 0;
};
