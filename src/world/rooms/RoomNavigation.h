#pragma once

#include "engine/scene/Component.h"

class NavigationSurface;

// Bakes a room's floor once the room has been built: after the next physics step, so that the colliders of what was
// placed stand where they belong.
class RuntimeBakeMesh final : public Component {
public:
    static void Describe(Schema<RuntimeBakeMesh>& schema);

    Handle<NavigationSurface> Surface2D;

private:
    void OnStart() override;
    Routine Build();
};

// Bakes the floor again in any frame in which the furniture it is made from changed.
class RuntimeUpdateMeshCache final : public Component {
public:
    static void Describe(Schema<RuntimeUpdateMeshCache>& schema);

    Handle<NavigationSurface> cacheSources2D;

private:
    void Update() override;
};

// Brings the floor up to date once every 60 frames.
class RuntimeUpdateMesh final : public Component {
public:
    static void Describe(Schema<RuntimeUpdateMesh>& schema);

    Handle<NavigationSurface> Surface2D;

private:
    void Update() override;
};
