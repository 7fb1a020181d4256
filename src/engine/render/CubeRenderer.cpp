/*
 * Draws a cube as up to three flat, shaded quads, one for each face turned to the viewer. The
 * object's world matrix turns the face directions, and dropping their z flattens them onto the
 * screen. The faces need no sorting, since the visible sides of a cube never overlap.
 */
#include "engine/render/CubeRenderer.h"

#include <glm/mat3x3.hpp>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace {

// The directions of a face's picture, seen from outside.
struct Face {
    Vec3 outward, right, up;
};

// Draw pairs these with the sprites by index, so the order must stay that of the faces field.
const std::array<Face, 6> cubeFaces{{{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                                     {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
                                     {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                     {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                     {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                                     {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}}};

}  // namespace

void CubeRenderer::Describe(Schema<CubeRenderer>& schema) {
    schema.Extends<Renderer>();
    schema.Required("faces", &CubeRenderer::faces);
    schema.Field("size", &CubeRenderer::size);
    schema.Field("shading", &CubeRenderer::shading);
}

void CubeRenderer::Check(ContentCheck& check) const {
    check.Require(faces.size() == cubeFaces.size(), "faces", "a cube has six faces");
}

void CubeRenderer::Draw(DrawList& list) const {
    const glm::mat3 axes(Owner().WorldMatrix());
    // Every face at the size it has from the front, so that a tumbling cube needs no other rasters.
    const Vec2 fullSize(size * glm::length(axes[0]));
    for (std::size_t i = 0; i < std::min(faces.size(), cubeFaces.size()); ++i) {
        const Face& face = cubeFaces[i];
        const Vec3 outward = axes * face.outward;
        // The viewer looks along +z, so a face is visible only while its outward direction has a
        // negative z.
        if (!faces[i] || outward.z >= 0) continue;
        // The quotient runs from -1 for a face seen head-on to 0 for one seen edge-on. With
        // shading 0.3, a face turned by 60 degrees gets 1 - 0.3 * 0.5 = 0.85.
        const float brightness = 1 - shading * (1 + outward.z / glm::length(outward));
        // The origin is the middle of the face, half an edge out from the cube's centre.
        const Affine plane(axes * face.right, axes * face.up, Owner().ToWorld(face.outward * (size / 2)));
        list.AddRect(list.RegionOf(*faces[i], {}, fullSize), plane, LocalBounds(),
                     {.color = (color * brightness).WithAlpha(color.a), .material = ActiveMaterial()});
    }
}

Rect CubeRenderer::LocalBounds() const {
    return Rect::Around({}, Vec2(size));
}

Rect CubeRenderer::MeasureBounds(const Rect&) const {
    const glm::mat3 axes(Owner().WorldMatrix());
    // Adding the absolute axes gives the box around the turned cube: an edge of 1 turned 45
    // degrees about z measures 1.41 across.
    return Rect::Around(Owner().Position(), (glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2])) * size);
}
