/*
 * While the pointer is held, asks the canvas what lies under it, tints the first picture belonging
 * to the board and remembers it in tintedSprite, so that a later frame with no hit can turn it
 * white.
 */
#include "devtools/cheats/DeveloperZandlerClick.h"

#include <vector>

#include "engine/assets/Schema.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

void Developer_Zandler_Click::Describe(Schema<Developer_Zandler_Click>& schema) {
    schema.Field("cam", &Developer_Zandler_Click::cam);
    schema.Required("rt", &Developer_Zandler_Click::rt);
}

void Developer_Zandler_Click::OnCreate() {
    if (!Application::IsDev()) Destroy();
}

void Developer_Zandler_Click::Update() {
    if (!Input::PointerHeld()) return;
    const Vec2 point = Input::PointerPosition();
    Image* hit = nullptr;
    if (rt->WorldRect().Contains(point)) {
        std::vector<Object*> hits;
        Canvas::CollectHits(point, hits);
        // With no parent, rt itself serves as the board.
        const Object& board = rt->Parent() ? *rt->Parent() : *rt;
        for (Object* object : hits) {
            if (!object->IsWithin(board)) continue;
            // An object without an Image leaves hit null and the search goes on to the next one.
            if ((hit = object->Get<Image>())) break;
        }
    }
    if (hit) {
        tintedSprite = hit;
        hit->color = Color(1, 0, 0, 1);
    } else if (tintedSprite) {
        tintedSprite->color = Color(1, 1, 1, 1);
        // Forgetting the picture makes the whitening happen once, not on each held frame over
        // nothing.
        tintedSprite = nullptr;
    }
}
