/*
 * Fills a gradient from content through ReadKeyframes, replacing its earlier keys.
 */
#include "engine/animation/Gradient.h"

#include "engine/animation/ReadKeyframes.h"

void Gradient::Read(const Data& data, ContentReader& reader) {
    keys = ReadKeyframes<Color>(data, reader);
}
