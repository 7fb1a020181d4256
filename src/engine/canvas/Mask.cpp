/*
 * Narrows the clip to its rectangle; intersecting means nested masks can only shrink it.
 */
#include "engine/canvas/Mask.h"

void Mask::Restyle(CanvasStyle& style) const {
    const Rect own = Owner().WorldRect();
    style.clip = style.clip.Intersection({style.Drawn(own.min), style.Drawn(own.max)});
}
