/*
 * Fills a curve from content, replacing its keys: text is read as an ease, anything else by
 * ReadKeyframes.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/ReadKeyframes.h"

void Curve::Read(const Data& data, ContentReader& reader) {
    if (data.Is(Data::Kind::Text)) {
        Ease ease = Ease::Linear;
        reader.Read(ease, data);
        *this = Between(0, 1, ease);
    } else {
        keys = ReadKeyframes<float>(data, reader);
    }
}
