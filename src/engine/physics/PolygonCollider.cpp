/*
 * Makes the points a required field and asks for three or more, the fewest that can enclose an
 * area.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>();
    schema.Required("points", &PolygonCollider::points);
}

void PolygonCollider::Check(ContentCheck& check) const {
    check.Require(points.size() >= 3, "points", "needs at least three");
}
