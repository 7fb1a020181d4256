/*
 * Keeps a room's navigation floor in step with what stands in it. One component bakes it once
 * after the start, and two others ask the surface to refresh, in every frame or at a fixed count
 * of frames. They share no state, and each does nothing while its surface handle is empty.
 */
#include "world/rooms/RoomNavigation.h"

#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavigationSurface.h"

void RuntimeBakeMesh::Describe(Schema<RuntimeBakeMesh>& schema) {
    schema.Required("Surface2D", &RuntimeBakeMesh::Surface2D);
}

void RuntimeBakeMesh::OnStart() {
    Run(Build());
}

Routine RuntimeBakeMesh::Build() {
    co_await PhysicsStep();
    // The handle is read after the wait, since the surface may have gone in the meantime.
    if (NavigationSurface* surface = Surface2D) surface->Bake();
    co_await NextFrame();
}

void RuntimeUpdateMeshCache::Describe(Schema<RuntimeUpdateMeshCache>& schema) {
    schema.Required("cacheSources2D", &RuntimeUpdateMeshCache::cacheSources2D);
}

void RuntimeUpdateMeshCache::Update() {
    if (NavigationSurface* surface = cacheSources2D) surface->Refresh();
}

void RuntimeUpdateMesh::Describe(Schema<RuntimeUpdateMesh>& schema) {
    schema.Required("Surface2D", &RuntimeUpdateMesh::Surface2D);
}

void RuntimeUpdateMesh::Update() {
    // Frames 0, 60 and 120 pass and those between return here. It counts frames, not seconds, so a
    // lower frame rate makes the refreshes rarer.
    if (Time::Frame() % 60 != 0) return;
    if (NavigationSurface* surface = Surface2D) surface->Refresh();
}
