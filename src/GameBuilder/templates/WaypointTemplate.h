#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Math.h"

// A route for townspeople and cars. Waypoints are numbered from 1.
class WaypointTemplate final : public GameBuilderDatabaseEntry {
public:
    struct WaypointChangeOrderData {
        static void Describe(Schema<WaypointChangeOrderData>& schema);

        int WaypointIndex = 0;
        int ChangeSortingOrder = 0;  // Taken from that waypoint on.
    };

    static void Describe(Schema<WaypointTemplate>& schema);
    void Check(ContentCheck& check) const override;

    std::vector<Vec3> Waypoints;
    bool UseCheckPoint = false;
    int CheckPoint = 0;                                         // The waypoint at which the mover halts and reports.
    std::vector<WaypointChangeOrderData> WaypointChangeOrders;  // Ascending.
};
