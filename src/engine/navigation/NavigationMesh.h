#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;

// A baked floor, with the crowd that walks on it. Points are in the world's x and y. For the navigation classes.
class NavigationMesh {
public:
    struct Settings {
        float cellSize;
        // The floor keeps this far from its edges and from obstacles.
        float margin;
    };
    struct AgentSettings {
        float radius, speed, acceleration;
        int avoidance;  // 0 for none, else 1 to 4, from rough to thorough.
    };

    // The floor covered by the outlines of `floor` and by none of `obstacles`, or null where that leaves nothing.
    // Throws if Recast fails.
    static std::unique_ptr<NavigationMesh> Bake(std::span<const std::vector<Vec2>> floor,
                                                std::span<const std::vector<Vec2>> obstacles, const Settings& settings);
    ~NavigationMesh();

    // The nearest point of the floor, if one lies within the distance.
    std::optional<Vec2> Nearest(Vec2 point, float maxDistance) const;
    // The corners of the shortest way from the nearest point of the floor to `from` to the nearest one it can reach
    // to `to`, both ends included; empty if `from` is off the floor.
    std::vector<Vec2> Path(Vec2 from, Vec2 to) const;

    // The crowd. An id stays good until it is removed; -1 if the crowd is full or the point is off the floor.
    int AddAgent(Vec2 position, const AgentSettings& settings);
    void RemoveAgent(int id);
    // Along the floor, and around other agents.
    void WalkTo(int id, Vec2 target);
    // Straight, and around other agents; zero stands still.
    void Push(int id, Vec2 velocity);
    Vec2 Position(int id) const;
    Vec2 Velocity(int id) const;
    void Step(float seconds);

private:
    NavigationMesh();
    // The extents of a search for the floor that covers all of it from that point.
    const float* Reach(Vec2 point) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    Vec3 extents;  // Of the search for the floor under a point, in Detour's axes.
    Rect bounds;
    mutable Vec3 reachBuffer;
};
