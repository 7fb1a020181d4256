#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/BoxCollider.h"

namespace {

// Baking the floor of a room of 20 x 12 world units, with ten pieces of furniture, as placing one more does.
void RoomBake(benchmark::State& state) {
    Object& room = Object::Create("Room");
    room.Add<BoxCollider>(Vec2(0), Vec2(20, 12));
    Object& furniture = Object::Create("Furniture", &room);
    for (int i = 0; i < 10; ++i) {
        Object& piece = Object::Create("Piece", &furniture);
        piece.SetPosition(Vec2(-8 + 1.7f * i, i % 2 ? 3 : -3));
        piece.Add<BoxCollider>(Vec2(0), Vec2(1, 1.5f));
    }
    NavigationSurface& surface = room.Add<NavigationSurface>();
    surface.obstacles = &furniture;
    surface.cellSize = static_cast<float>(state.range(0)) / 100;
    for (auto _ : state) surface.Bake();
    Engine::Reset();
}
BENCHMARK(RoomBake)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
