/*
 * Reads insets from content: one number for all four edges, or a list of exactly four, which
 * starts at the left and goes clockwise. Anything else is reported and changes nothing.
 */
#include "engine/canvas/Insets.h"

#include "engine/assets/ContentReader.h"

void Insets::Read(const Data& data, ContentReader& reader) {
    if (data.Is(Data::Kind::Number)) {
        min = max = Vec2(static_cast<float>(data.number));
    } else if (data.Is(Data::Kind::List) && data.items.size() == 4) {
        reader.Read(min.x, data.items[0]);
        reader.Read(max.y, data.items[1]);
        reader.Read(max.x, data.items[2]);
        reader.Read(min.y, data.items[3]);
    } else {
        reader.Error(data, "expected a number or [left, top, right, bottom]");
    }
}
