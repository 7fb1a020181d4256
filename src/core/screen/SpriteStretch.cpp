/*
 * Keeps a sprite covering the camera's view by rescaling its object.
 */
#include "core/screen/SpriteStretch.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

void SpriteStretch::Refresh() {
    if (Screen::Size() == lastScreenSize) return;
    // While a scene is being created, its camera is not enabled yet.
    const Camera* camera = Camera::Main();
    const Sprite* sprite = Owner().Require<SpriteRenderer>().sprite;
    if (!camera || !sprite) return;

    // Recorded only once camera and sprite are there, so that Update tries again until they are.
    lastScreenSize = Screen::Size();
    const Vec2 ratio = camera->View().Size() / sprite->WorldBounds().Size();
    // The larger ratio covers both sides: a 10 x 20 view and a 5 x 5 sprite give 2 and 4, so the
    // scale is 4.
    Owner().SetLocalScale(Vec3(Vec2(std::max(ratio.x, ratio.y)), 1));
}
