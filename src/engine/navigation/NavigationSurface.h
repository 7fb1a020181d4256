#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

class NavigationAgent;
class NavigationMesh;

// A floor for navigation agents, baked from the enabled colliders on and below `floor` (its own object when that is
// not set), less the cells under those on and below `obstacles`; colliders on agents count for neither. It bakes when
// first asked, and again at the end of any frame in which those colliders came, went or moved. Agents walk on the
// surface enabled last.
class NavigationSurface final : public Component {
public:
    static void Describe(Schema<NavigationSurface>& schema);
    void Check(ContentCheck& check) const override;
    NavigationSurface();
    ~NavigationSurface() override;

    // The surface that agents walk on, or null.
    static NavigationSurface* Current();

    // Bakes now, from where the colliders are.
    void Bake();
    // Bakes if it never did, or if its colliders came, went or moved since.
    void Refresh();
    // The nearest point of the floor within that distance, if there is one.
    std::optional<Vec2> Sample(Vec2 point, float maxDistance);

    Handle<Object> floor, obstacles;
    // The side of a cell of the grid the floor is baked on, in world units.
    float cellSize = 0.1f;
    // How far the floor keeps from its edges and from obstacles.
    float margin = 0.1f;

private:
    friend class NavigationAgent;

    // The enabled agents, in the order they were enabled.
    static std::vector<NavigationAgent*>& Agents();
    // The baked floor, baking it if it never was; null if there is no floor.
    NavigationMesh* Mesh();
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void DropMesh();
    std::uint64_t Fingerprint() const;

    std::unique_ptr<NavigationMesh> mesh;
    std::uint64_t bakedFrom = 0;
    bool baked = false;
};
