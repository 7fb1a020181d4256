/*
 * Bakes flat outlines into a Detour mesh and runs paths and a crowd over it. Bake marks the grid
 * cells whose middles lie in the outlines, takes them through Recast's stages to polygons, and
 * loads those into the mesh that the query and the crowd share. Agents move in rounds: WalkTo or
 * Push leaves a request, Step carries it out, and Position and Velocity read the result. Searches
 * use the crowd's filter 0, so that paths and agents agree on what is floor.
 */
#include "engine/navigation/NavigationMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <stdexcept>

#include "engine/physics/Outline.h"

// Recast and Detour think in three dimensions with y up: the world's x and y are their x and z, at a height of 0.
namespace {

constexpr int maxAgents = 128;
// Limits both the polygons a path crosses and its corners. A longer way is cut off here and then
// handled by Path as a partial one.
constexpr int maxPolygons = 512;
constexpr int cornersPerPolygon = 6;
// The floor is one layer of cells, one cell high, whose top is at 0.
constexpr float cellHeight = 0.1f;
// Given to the crowd at init, which sizes its own searches of the floor by it, so AddAgent cuts
// larger radii down to this.
constexpr float maxAgentRadius = 4;

// Carries a point across the change of axes: (3, 5) becomes {3, 0, 5}, and Flat gives (3, 5) back.
// The conversions let it stand wherever Detour or Recast takes a float array, to read or to fill.
struct Vec {
    float xyz[3];

    explicit Vec(Vec2 point) : xyz{point.x, 0, point.y} {}
    Vec(const float* from) : xyz{from[0], from[1], from[2]} {}
    operator const float*() const { return xyz; }
    operator float*() { return xyz; }
    Vec2 Flat() const { return {xyz[0], xyz[2]}; }
};

template <class T, void (*free)(T*)>
struct Freed {
    void operator()(T* thing) const { free(thing); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

void Require(bool done, const char* step) {
    if (!done) throw std::runtime_error(std::string("Cannot bake the navigation floor: ") + step + " failed");
}

// The avoidance settings of Detour's own examples, from rough to thorough.
void SetAvoidance(dtCrowd& crowd) {
    const struct { unsigned char divisions, rings, depth; } levels[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    // Slot n serves avoidance n + 1 in AddAgent. Later rounds copy the slot 0 that the first has
    // changed, but set the same four fields anew.
    for (int level = 0; level < 4; ++level) {
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.adaptiveDivs = levels[level].divisions;
        params.adaptiveRings = levels[level].rings;
        params.adaptiveDepth = levels[level].depth;
        crowd.setObstacleAvoidanceParams(level, &params);
    }
}

}  // namespace

// The handles start empty and Bake fills them in this order. They are destroyed in reverse, so the
// mesh outlives the query and the crowd that point into it.
NavigationMesh::NavigationMesh()
    : mesh(nullptr, dtFreeNavMesh), query(nullptr, dtFreeNavMeshQuery), crowd(nullptr, dtFreeCrowd) {}

NavigationMesh::~NavigationMesh() = default;

std::unique_ptr<NavigationMesh> NavigationMesh::Bake(std::span<const std::vector<Vec2>> floor,
                                                     std::span<const std::vector<Vec2>> obstacles,
                                                     const Settings& settings) {
    const float cell = settings.cellSize;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const std::vector<Vec2>& outline : floor) {
        for (const Vec2& corner : outline) bounds = bounds.Union({corner, corner});
    }
    if (bounds.IsEmpty()) return nullptr;
    bounds = {bounds.min - Vec2(2 * cell), bounds.max + Vec2(2 * cell)};

    rcConfig config{};
    config.cs = cell;
    config.ch = cellHeight;
    config.walkableHeight = 1;
    config.walkableClimb = 0;
    // Rounded up, so that the margin is not cut short: 0.25 with cells of 0.1 gives 3 cells.
    config.walkableRadius = static_cast<int>(std::ceil(settings.margin / cell));
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 4;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = cornersPerPolygon;
    config.detailSampleDist = cell * 6;
    config.detailSampleMaxError = cellHeight;
    const Vec low(bounds.min), high(bounds.max);
    rcVcopy(config.bmin, low);
    rcVcopy(config.bmax, high);
    // The grid starts one cell below 0, so the spans from 0 to 1 added further down have their
    // tops at a height of 0.
    config.bmin[1] = -cellHeight;
    config.bmax[1] = cellHeight;
    rcCalcGridSize(config.bmin, config.bmax, cell, &config.width, &config.height);

    rcContext context(false);
    Heightfield field(rcAllocHeightfield());
    Require(field && rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax, cell,
                                         cellHeight),
            "making the grid");
    // A cell is floor when its middle is. Each outline visits only the cells of its own box.
    std::vector<std::uint8_t> walkable(static_cast<std::size_t>(config.width) * config.height, 0);
    const auto mark = [&](std::span<const std::vector<Vec2>> outlines, std::uint8_t value) {
        for (const std::vector<Vec2>& outline : outlines) {
            Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
            for (const Vec2& corner : outline) box = box.Union({corner, corner});
            // With cells of 0.5 and a floor from x = 0 to 2, the grid starts at -1, left is 2 and
            // right is 6. The middle of cell 6 is at 2.25, which Contains turns down. The clamps
            // matter for obstacles that reach beyond the grid; one wholly outside it marks
            // nothing.
            const int left = std::max(0, static_cast<int>((box.min.x - config.bmin[0]) / cell));
            const int right = std::min(config.width - 1, static_cast<int>((box.max.x - config.bmin[0]) / cell));
            const int bottom = std::max(0, static_cast<int>((box.min.y - config.bmin[2]) / cell));
            const int top = std::min(config.height - 1, static_cast<int>((box.max.y - config.bmin[2]) / cell));
            for (int z = bottom; z <= top; ++z) {
                for (int x = left; x <= right; ++x) {
                    const Vec2 middle(config.bmin[0] + (x + 0.5f) * cell, config.bmin[2] + (z + 0.5f) * cell);
                    if (Outline::Contains(outline, middle))
                        walkable[static_cast<std::size_t>(z) * config.width + x] = value;
                }
            }
        }
    };
    // Floor first, then obstacles: the last mark wins, so an obstacle cuts through however many
    // floor outlines overlap there.
    mark(floor, 1);
    mark(obstacles, 0);
    bool anyFloor = false;
    for (int z = 0; z < config.height; ++z) {
        for (int x = 0; x < config.width; ++x) {
            if (!walkable[static_cast<std::size_t>(z) * config.width + x]) continue;
            Require(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 1), "filling the grid");
            anyFloor = true;
        }
    }
    if (!anyFloor) return nullptr;

    CompactHeightfield compact(rcAllocCompactHeightfield());
    Require(
        compact && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact),
        "compacting the grid");
    field.reset();
    if (config.walkableRadius > 0) {
        Require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "keeping the margin");
    }
    // Monotone regions cost a fraction of the watershed, and a flat floor has no overhangs for them to get wrong.
    Require(rcBuildRegionsMonotone(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea),
            "dividing the floor");
    Contours contours(rcAllocContourSet());
    Require(
        contours && rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours),
        "outlining the floor");
    PolyMesh polygons(rcAllocPolyMesh());
    Require(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons), "making polygons");
    // The margin or the smallest region size may have eaten up the whole floor.
    if (polygons->npolys == 0) return nullptr;
    DetailMesh detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "adding detail");
    // Detour's filters pass over polygons without flags, so a polygon left at 0 could not be found
    // or walked on.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = cellHeight;
    params.walkableRadius = settings.margin;
    params.walkableClimb = 0;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = cell;
    params.ch = cellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing the mesh");

    std::unique_ptr<NavigationMesh> made(new NavigationMesh);
    made->mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. Until then it is still
    // ours, so it is freed here before Require throws.
    if (!made->mesh || dtStatusFailed(made->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Require(false, "loading the mesh");
    }
    made->query.reset(dtAllocNavMeshQuery());
    Require(made->query && dtStatusSucceed(made->query->init(made->mesh.get(), 2048)), "preparing queries");
    made->crowd.reset(dtAllocCrowd());
    Require(made->crowd && made->crowd->init(maxAgents, maxAgentRadius, made->mesh.get()), "preparing the crowd");
    // Only after init, which fills the avoidance slots with its own defaults.
    SetAvoidance(*made->crowd);
    // Path takes a start up to two cells sideways from the floor, which makes up for edges shifted
    // by the grid and the simplified outlines.
    made->extents = Vec3(2 * cell, 1, 2 * cell);
    made->bounds = bounds;
    return made;
}

const float* NavigationMesh::Reach(Vec2 point) const {
    // From the point to the farthest side of the bounds: with a floor from 0 to 10 and a point at
    // 12, it is 7 + 5 = 12, just enough to reach 0.
    const Vec2 reach = glm::abs(point - bounds.Centre()) + bounds.Size() * 0.5f;
    // Kept in a member so that the pointer outlives the call; the next call overwrites it.
    reachBuffer = Vec3(reach.x, 1, reach.y);
    return &reachBuffer.x;
}

std::optional<Vec2> NavigationMesh::Nearest(Vec2 point, float maxDistance) const {
    const float extents[3] = {maxDistance, 1, maxDistance};
    dtPolyRef polygon = 0;
    Vec nearest(Vec2(0));
    query->findNearestPoly(Vec(point), extents, crowd->getFilter(0), &polygon, nearest);
    // The search covers a box, whose corners lie farther off than maxDistance: for 1, a hit 0.9
    // away on both axes is about 1.27 away and is refused.
    if (!polygon || glm::distance(nearest.Flat(), point) > maxDistance) return std::nullopt;
    return nearest.Flat();
}

std::vector<Vec2> NavigationMesh::Path(Vec2 from, Vec2 to) const {
    const dtQueryFilter* filter = crowd->getFilter(0);
    dtPolyRef start = 0, end = 0;
    Vec startPoint(from), endPoint(to);
    // Looked for close by, unlike the end: a start well off the floor gives an empty path.
    query->findNearestPoly(Vec(from), &extents.x, filter, &start, startPoint);
    if (!start) return {};
    // The end is wherever on the floor lies nearest.
    query->findNearestPoly(Vec(to), Reach(to), filter, &end, endPoint);
    if (!end) return {};

    dtPolyRef polygons[maxPolygons];
    int count = 0;
    query->findPath(start, end, startPoint, endPoint, filter, polygons, &count, maxPolygons);
    if (count == 0) return {};
    // A partial path ends at the point nearest the goal that can be reached.
    if (polygons[count - 1] != end) {
        // Keeps the last corner reachable, as NavigationAgent takes it for its destination.
        query->closestPointOnPoly(polygons[count - 1], Vec(to), endPoint, nullptr);
    }
    float corners[maxPolygons * 3];
    int cornerCount = 0;
    query->findStraightPath(startPoint, endPoint, polygons, count, corners, nullptr, nullptr, &cornerCount,
                            maxPolygons);
    std::vector<Vec2> path;
    for (int i = 0; i < cornerCount; ++i) path.push_back(Vec(corners + 3 * i).Flat());
    return path;
}

int NavigationMesh::AddAgent(Vec2 position, const AgentSettings& settings) {
    dtCrowdAgentParams params{};
    params.radius = std::min(settings.radius, maxAgentRadius);
    params.height = 1;
    params.maxAcceleration = settings.acceleration;
    params.maxSpeed = settings.speed;
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // At 0 the agent neither steers around others nor keeps apart from them. Otherwise 1 to 4 pick
    // slots 0 to 3 of SetAvoidance, and higher values count as 4.
    if (settings.avoidance > 0) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        params.obstacleAvoidanceType = static_cast<unsigned char>(std::min(settings.avoidance, 4) - 1);
    }
    return crowd->addAgent(Vec(position), &params);
}

void NavigationMesh::RemoveAgent(int id) {
    // The crowd may give the same id to a later agent, so the caller has to drop it now.
    crowd->removeAgent(id);
}

void NavigationMesh::WalkTo(int id, Vec2 target) {
    dtPolyRef polygon = 0;
    Vec nearest(target);
    // Searches the whole floor, so a target off it becomes the nearest point on it. If none is
    // found, the agent's earlier request stands.
    query->findNearestPoly(Vec(target), Reach(target), crowd->getFilter(0), &polygon, nearest);
    if (polygon) crowd->requestMoveTarget(id, polygon, nearest);
}

void NavigationMesh::Push(int id, Vec2 velocity) {
    // Holds until the next request, so an agent that brakes pushes anew before each Step.
    crowd->requestMoveVelocity(id, Vec(velocity));
}

Vec2 NavigationMesh::Position(int id) const {
    return Vec(crowd->getAgent(id)->npos).Flat();
}

Vec2 NavigationMesh::Velocity(int id) const {
    return Vec(crowd->getAgent(id)->vel).Flat();
}

void NavigationMesh::Step(float seconds) {
    crowd->update(seconds, nullptr);
}
