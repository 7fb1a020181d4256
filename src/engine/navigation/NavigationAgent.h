#pragma once

#include <optional>

#include "engine/scene/Component.h"

class NavigationMesh;

// How hard an agent tries to keep out of other agents' way.
enum class Avoidance { None, Low, Medium, Good, High };
constexpr std::string_view EnumNames(Avoidance) {
    return "None Low Medium Good High";
}

// Walks its object over the current NavigationSurface to a destination. It never turns the object, and keeps its z.
// Moving the object by hand puts the agent there.
class NavigationAgent final : public Component {
public:
    static void Describe(Schema<NavigationAgent>& schema);
    void Check(ContentCheck& check) const override;

    // Sets off for the point of the floor nearest to `point` that it can reach, and returns whether it could. The
    // remaining distance is up to date before this returns.
    bool SetDestination(Vec2 point);
    bool HasDestination() const { return destination.has_value(); }
    // Where it is going, or where it went last.
    Vec2 Destination() const { return destination.value_or(lastDestination); }
    // The length of the way left. It is exactly 0 on arrival, and stays at most `stoppingDistance` after stopping
    // short.
    float RemainingDistance() const { return remaining; }
    // World units per second, as it moved in the last frame.
    Vec2 Velocity() const { return velocity; }
    // A stopped agent stands still at once, and keeps its destination for when it is released.
    void SetStopped(bool stop);
    bool IsStopped() const { return stopped; }

    // World units per second, and per second squared.
    float speed = 3.5f;
    float acceleration = 8;
    // It stops this far short of the destination.
    float stoppingDistance = 0;
    // It slows down before the destination, rather than stopping dead.
    bool autoBraking = true;
    float radius = 0.5f;
    Avoidance avoidance = Avoidance::Good;

private:
    friend class NavigationSurface;
    enum class Walk { Still, AlongThePath, Straight };

    void OnEnable() override;
    void OnDisable() override;
    // Takes a place in the current surface's crowd, where the object is.
    bool Join();
    void Leave();
    // The surface's floor is going away.
    void Forget();
    // Puts the agent where the object is, if something else moved it.
    void Follow();
    void Halt();
    void BeforeStep();
    void AfterStep(float seconds);
    void Measure();
    void Arrive();
    void Place(Vec2 point);

    NavigationMesh* mesh = nullptr;
    int id = -1;
    Vec2 placed;
    std::optional<Vec2> destination;
    Vec2 lastDestination;
    std::vector<Vec2> path;
    float remaining = 0;
    // How long the last stretch has brought it no nearer.
    float stalled = 0;
    Vec2 velocity;
    Walk walk = Walk::Still;
    bool stopped = false;
};
