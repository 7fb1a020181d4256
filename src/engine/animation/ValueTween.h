#pragma once

#include <functional>
#include <optional>

#include "engine/animation/TweenState.h"

// A tween of up to four numbers.
class ValueTween final : public TweenState {
public:
    using Value = glm::vec4;
    // Both get the tween's target.
    using Getter = std::function<Value(Tracked&)>;
    using Setter = std::function<void(Tracked&, Value)>;
    // The offset from the start at a share of the way, for a change that is no straight line.
    using Shape = std::function<Value(float progress)>;
    // What a tween does from its start value.
    struct Course {
        Shape shape;
        float length = 0;
    };

    ValueTween(Tracked& target, Getter get, Setter set, Value to, float seconds)
        : TweenState(target, seconds), get(std::move(get)), set(std::move(set)), to(to) {}

    // Sets the first `count` numbers of the start value, and applies it.
    void StartFrom(Value value, int count);
    void Prepare() override;

    // Makes the course once the start and the change are known; without it the course is straight.
    std::function<Course(Value start, Value change)> plot;
    int width = 3;  // How many of the numbers are in use.
    bool relative = false;
    bool shortestTurn = false;
    bool speedBased = false;

private:
    void Show(double time, const Walk& walk) override;
    void StartOver(Origin origin) override;

    Getter get;
    Setter set;
    Value to;
    Shape shape;
    std::optional<Value> firstStart;
    std::optional<Value> start;  // Of this pass; read from the target when empty.
    std::optional<Value> change;
};
