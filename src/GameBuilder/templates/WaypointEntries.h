#pragma once

class GameCar;
class GameNPC;
class WaypointTemplate;
template <class T>
class Schema;

// A route with the townsperson who walks it.
struct NPCWaypointEntry {
    static void Describe(Schema<NPCWaypointEntry>& schema);

    WaypointTemplate* Template = nullptr;
    GameNPC* NPC = nullptr;
};

// A route with the car that drives it.
struct CarWaypointEntry {
    static void Describe(Schema<CarWaypointEntry>& schema);

    WaypointTemplate* Template = nullptr;
    GameCar* Car = nullptr;
};
