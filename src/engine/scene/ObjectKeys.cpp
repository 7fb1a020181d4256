/*
 * Turns a data record into an object's active switch, layer, transform and anchoring. The reader
 * first fills an ObjectKeys through its schema, where the small structs with a Read of their own
 * accept short forms such as a preset name or a single number. ReadObjectKeys then folds anchor,
 * pivot, size and inset into one Anchoring, which needs the whole record since these keys depend
 * on one another, and writes the results to the object last.
 */
#include "engine/scene/ObjectKeys.h"

#include <fmt/core.h>

#include "engine/assets/ContentReader.h"
#include "engine/scene/Object.h"

namespace {

struct AnchorPreset {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr AnchorPreset anchorPresets[] = {
    {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
    {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
    {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
    {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
    {"bottom-right", 1, 0, 1, 0},       {"fill", 0, 0, 1, 1},
    {"fill-top", 0, 1, 1, 1},           {"fill-bottom", 0, 0, 1, 0},
    {"fill-left", 0, 0, 0, 1},          {"fill-right", 1, 0, 1, 1},
    {"fill-x", 0, 0.5f, 1, 0.5f},       {"fill-y", 0.5f, 0, 0.5f, 1},
};

struct Anchor {
    Anchoring value;

    // A preset also sets the pivot, to the middle of its anchors: "fill-top" runs from (0, 1) to
    // (1, 1), so its pivot is (0.5, 1). Numbers leave the pivot as it was.
    void Read(const Data& data, ContentReader& reader) {
        if (data.Is(Data::Kind::Text)) {
            for (const AnchorPreset& preset : anchorPresets) {
                if (preset.name != data.text) continue;
                value.min = {preset.minX, preset.minY};
                value.max = {preset.maxX, preset.maxY};
                value.pivot = (value.min + value.max) * 0.5f;
                return;
            }
            return reader.Error(data, fmt::format("no anchor \"{}\"", data.text));
        }
        std::vector<float> numbers;
        reader.Read(numbers, data);
        if (numbers.size() != 2 && numbers.size() != 4) return reader.Error(data, "expected two or four numbers");
        value.min = {numbers[0], numbers[1]};
        // Two numbers give both corners the same point; of four, the last two are the max corner.
        value.max = {numbers[numbers.size() - 2], numbers.back()};
    }
};

struct Rotation {
    Vec3 degrees;

    void Read(const Data& data, ContentReader& reader) {
        // A lone number is a turn about z and leaves x and y alone.
        data.Is(Data::Kind::Number) ? reader.Read(degrees.z, data) : reader.Read(degrees, data);
    }
};

struct Scale {
    Vec3 factors{1};

    void Read(const Data& data, ContentReader& reader) {
        if (!data.Is(Data::Kind::Number)) return reader.Read(factors, data);
        factors = Vec3(static_cast<float>(data.number));
    }
};

struct Inset {
    Vec2 fromMin, fromMax;

    void Read(const Data& data, ContentReader& reader) {
        std::vector<float> sides(4, static_cast<float>(data.number));
        if (!data.Is(Data::Kind::Number)) reader.Read(sides, data);
        if (sides.size() != 4) return reader.Error(data, "expected one number or [left, top, right, bottom]");
        // Sides are listed left, top, right, bottom, while y grows upward: bottom belongs to the
        // min corner and top to the max corner.
        fromMin = {sides[0], sides[3]};
        fromMax = {sides[2], sides[1]};
    }
};

struct ObjectKeys {
    bool active = true;
    Layer layer;
    Vec3 position;
    Rotation rotation;
    Scale scale;
    Anchor anchor;
    std::optional<Vec2> pivot;
    Vec2 size;
    std::optional<Inset> inset;

    static void Describe(Schema<ObjectKeys>& schema) {
        schema.Field("active", &ObjectKeys::active);
        schema.Field("layer", &ObjectKeys::layer);
        schema.Field("position", &ObjectKeys::position);
        schema.Field("rotation", &ObjectKeys::rotation);
        schema.Field("scale", &ObjectKeys::scale);
        schema.Field("anchor", &ObjectKeys::anchor);
        schema.Field("pivot", &ObjectKeys::pivot);
        schema.Field("size", &ObjectKeys::size);
        schema.Field("inset", &ObjectKeys::inset);
    }
};

}  // namespace

void ReadObjectKeys(Object& object, const Data& data, ContentReader& reader) {
    // The object's present layer is the default, so a record without "layer" keeps it.
    ObjectKeys keys{.layer = object.GetLayer()};
    reader.Read(keys, data);

    Anchoring anchoring = keys.anchor.value;
    // An explicit pivot wins over the one a preset chose.
    anchoring.pivot = keys.pivot.value_or(anchoring.pivot);
    anchoring.size = keys.size;
    for (int axis = 0; keys.inset && axis < 2; ++axis) {
        // Where both anchors coincide there is no span to inset, so that axis keeps its "size" and
        // position.
        if (anchoring.min[axis] == anchoring.max[axis]) continue;
        // With left 30, right 10 and pivot 0.5, the size becomes -40 and the position moves by 30
        // - 20 = 10.
        anchoring.size[axis] = -keys.inset->fromMin[axis] - keys.inset->fromMax[axis];
        keys.position[axis] += keys.inset->fromMin[axis] + anchoring.size[axis] * anchoring.pivot[axis];
    }

    object.SetActive(keys.active);
    object.SetLayer(keys.layer);
    object.SetLocalPosition(keys.position);
    object.SetLocalRotation(keys.rotation.degrees);
    object.SetLocalScale(keys.scale.factors);
    object.SetAnchoring(anchoring);
}
