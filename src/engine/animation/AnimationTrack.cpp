/*
 * Turns one named member of a clip's content into keys, and writes their value at a moment to a
 * bound property. The name is parsed first, because the property's type decides how each value is
 * read. Numbers that can be blended lie in the keys themselves; other values go into a list of
 * steps, which the keys index. Apply evaluates the keys, combines the result with the authored
 * value if the track is relative, and writes only the axes that the name selected.
 */
#include "engine/animation/AnimationTrack.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/TypeRegistry.h"

namespace {

using Kind = ValueType::Kind;
using Part = AnimatedProperty::Part;

struct ObjectPart {
    std::string_view name;
    Part part;
    const ValueType* type;
};
constexpr ObjectPart objectParts[] = {
    {"position", Part::Position, &ValueTypeOf<Vec3>::value}, {"rotation", Part::Rotation, &ValueTypeOf<Vec3>::value},
    {"scale", Part::Scale, &ValueTypeOf<Vec3>::value},       {"size", Part::Size, &ValueTypeOf<Vec2>::value},
    {"active", Part::Active, &ValueTypeOf<bool>::value},
};

// Removes the first step of "a.b.c" and returns it.
std::string_view TakeStep(std::string_view& path) {
    // Without a dot this is the whole path, and the min below then leaves the path empty instead
    // of running past its end.
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

bool TakeSuffix(std::string_view& text, char suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(1);
    return true;
}

template <class T>
T ReadAs(const Data& data, ContentReader& reader) {
    T value{};
    reader.Read(value, data);
    return value;
}

}  // namespace

void AnimationTrack::Read(const Data& data, ContentReader& reader) {
    // Must come before any key is read: ReadKeys and what it calls look at the property's type,
    // which is null until the name is parsed. An error here leaves the track without keys, and so
    // invalid.
    if (const std::string mistake = ParseName(data.key); !mistake.empty()) return reader.Error(data, mistake);
    if (!data.Is(Data::Kind::Record)) return ReadKeys(data, reader);

    const Data* list = data.Find("keys");
    const Data* ease = data.Find("ease");
    if (!list || !ease || data.items.size() != 2) return reader.Error(data, "expected \"ease\" and \"keys\"");
    ReadKeys(*list, reader);
    // Has to follow ReadKeys, which collects the keys without an ease. It empties that collection,
    // so the clip's own default, given later, no longer changes this track.
    SetDefaultEase(ReadAs<Ease>(*ease, reader));
}

void AnimationTrack::SetDefaultEase(Ease ease) {
    for (const std::size_t index : keysWithoutEase) keys[index].ease = ease;
    keysWithoutEase.clear();
}

std::string AnimationTrack::ParseName(std::string_view name) {
    // "Body?:scale.y*" is taken apart from its ends: "*" makes it multiply, "Body" is the object
    // and "?" lets it be missing. Then "scale" is the part and "y" is left for ParseAxis.
    blend = TakeSuffix(name, '+') ? Blend::Add : TakeSuffix(name, '*') ? Blend::Multiply : Blend::Replace;
    if (const std::size_t colon = name.rfind(':'); colon != name.npos) {
        std::string_view object = name.substr(0, colon);
        property.mayBeMissing = TakeSuffix(object, '?');
        property.object = object == "." ? "" : object;
        name.remove_prefix(colon + 1);
    }

    const std::string_view first = TakeStep(name);
    if (const auto found = std::ranges::find(objectParts, first, &ObjectPart::name); found != std::end(objectParts)) {
        property.part = found->part;
        property.type = found->type;
    } else if (std::string mistake = ParseField(name, first); !mistake.empty()) {
        return mistake;
    }
    // Steps reads the type, so this waits until the part or field is known. Ints count as stepping
    // and cannot be relative either.
    if (blend != Blend::Replace && Steps()) return "only numbers, vectors and colours can be relative";
    return ParseAxis(name);
}

std::string AnimationTrack::ParseField(std::string_view& path, std::string_view className) {
    const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(className);
    if (!entry) return fmt::format("\"{}\" is no class, nor position, rotation, scale, size or active", className);
    property.component = entry->info;
    if (path == "enabled") {
        // Leaves nothing for ParseAxis, which would otherwise take "enabled" for an axis.
        path = {};
        property.part = Part::Enabled;
        property.type = &ValueTypeOf<bool>::value;
        return {};
    }

    property.part = Part::Field;
    // Goes down through nested records and adds up their offsets: a field at 8 in a record at 16
    // ends at 24. It stops at the first field that is no record; what is left of the path is the
    // axis.
    for (const TypeInfo* record = entry->info; record;) {
        const std::string_view name = TakeStep(path);
        const FieldInfo* field = record->FindField(name);
        if (!field) return fmt::format("{} has no field \"{}\"", record->name, name);
        property.offset += field->offset;
        property.type = field->type;
        record = field->type->kind == Kind::Record ? &field->type->record() : nullptr;
    }
    const Kind kind = property.type->kind;
    const bool canBeKeyed = NumberCount(*property.type) > 0 || kind == Kind::Text || kind == Kind::Asset;
    return canBeKeyed ? "" : "a field of this type cannot be keyed";
}

std::string AnimationTrack::ParseAxis(std::string_view axis) {
    const int count = NumberCount(*property.type);
    if (axis.empty()) {
        // One bit for each number: 7 for three of them, 15 for a colour. A text or an asset has a
        // count of 0 but still gets bit 0.
        axes = (1u << std::max(count, 1)) - 1;
        return {};
    }
    const std::string_view names = property.type->kind == Kind::Color ? "rgba" : "xyz";
    const std::size_t index = names.substr(0, count).find(axis);
    // The size is checked because find would also accept "xy" at index 0. A single number has no
    // axes to name, and the z of a Vec2 is cut off by its count.
    if (count < 2 || axis.size() != 1 || index == names.npos) return fmt::format("no axis \"{}\"", axis);
    axes = 1u << index;
    keysOneAxis = true;
    return {};
}

bool AnimationTrack::Steps() const {
    const Kind kind = property.type->kind;
    return kind != Kind::Float && kind != Kind::Vec2 && kind != Kind::Vec3 && kind != Kind::Color;
}

// Takes three forms: a lone value, which becomes a key at 0; a list of bare values spread over the
// clip; or a list of timed keys. The first item decides between the last two, so a list there
// means timed keys.
void AnimationTrack::ReadKeys(const Data& data, ContentReader& reader) {
    if (!data.Is(Data::Kind::List)) return AddKey(0, data, nullptr, reader);
    if (data.items.empty()) return reader.Error(data, "a track needs a key");

    isSpread = !data.items.front().Is(Data::Kind::List);
    // Values that step each hold for an equal share; the others reach the last one at the end.
    const auto shares = static_cast<float>(std::max<std::size_t>(data.items.size() - (Steps() ? 0 : 1), 1));
    for (const Data& item : data.items) {
        if (isSpread) {
            // The number of keys so far is the item's index. Five blended values come at 0, 0.25,
            // 0.5, 0.75 and 1; four that step come at 0, 0.25, 0.5 and 0.75.
            AddKey(static_cast<float>(keys.size()) / shares, item, nullptr, reader);
        } else if (item.Is(Data::Kind::List) && (item.items.size() == 2 || item.items.size() == 3)) {
            const Data* ease = item.items.size() == 3 ? &item.items[2] : nullptr;
            AddKey(ReadAs<float>(item.items[0], reader), item.items[1], ease, reader);
        } else {
            reader.Error(item, "a key is [time, value] or [time, value, ease]");
        }
    }
    // LastTime takes the last key for the latest. Equal times are allowed.
    if (!std::ranges::is_sorted(keys, {}, &Keyframe<glm::vec4>::time)) {
        reader.Error(data, "the keys are not in time order");
    }
}

void AnimationTrack::AddKey(float time, const Data& value, const Data* ease, ContentReader& reader) {
    if (Steps()) {
        // The size before the push is the index of the step added next, so these two lines must
        // keep their order. Ease::Step goes with it because a blend of two indices would mean
        // nothing; an ease given in content is not used.
        keys.push_back({time, glm::vec4(static_cast<float>(steps.size())), Ease::Step});
        steps.push_back(ReadStep(value, reader));
        return;
    }
    // Likewise the index of the key about to be added; SetDefaultEase replaces its Linear later.
    if (!ease) keysWithoutEase.push_back(keys.size());
    keys.push_back({time, ReadNumbers(value, reader), ease ? ReadAs<Ease>(*ease, reader) : Ease::Linear});
}

glm::vec4 AnimationTrack::ReadNumbers(const Data& data, ContentReader& reader) const {
    const Kind kind = property.type->kind;
    const bool isNumber = data.Is(Data::Kind::Number);
    // The number fills all four places, and the axis bits choose which are written. So a scale of
    // 2 is uniform, and "position.y" finds its value in y.
    if (keysOneAxis || kind == Kind::Float || (isNumber && property.part == Part::Scale)) {
        return glm::vec4(ReadAs<float>(data, reader));
    }
    // A single number turns about z.
    if (isNumber && property.part == Part::Rotation) return {0, 0, ReadAs<float>(data, reader), 0};
    if (kind == Kind::Vec2) return {ReadAs<Vec2>(data, reader), 0, 0};
    if (kind == Kind::Color) {
        const auto color = ReadAs<Color>(data, reader);
        return {color.r, color.g, color.b, color.a};
    }
    // A z that is left out does no harm.
    const bool scales = blend == Blend::Multiply || (blend == Blend::Replace && property.part == Part::Scale);
    // The start value stands for what is left out: 1 keeps a scale or a factor neutral, 0 does so
    // for an offset. A scale of [2, 3] becomes (2, 3, 1).
    Vec3 vector(scales ? 1 : 0);
    reader.Read(vector, data);
    return {vector, 0};
}

AnimatedValue AnimationTrack::ReadStep(const Data& data, ContentReader& reader) const {
    AnimatedValue step;
    const ValueType& type = *property.type;
    if (type.kind == Kind::Text) {
        reader.Read(step.text, data);
    } else if (type.kind == Kind::Bool) {
        step.numbers.x = ReadAs<bool>(data, reader);
    } else if (type.kind == Kind::Int) {
        step.numbers.x = static_cast<float>(ReadAs<int>(data, reader));
    } else if (type.kind == Kind::Enum) {
        const std::optional<int> value = EnumValue(type.names, data.text);
        if (!value) reader.Error(data, fmt::format("expected one of: {}", type.names));
        step.numbers.x = static_cast<float>(value.value_or(0));
    } else if (Asset* asset = ReadAs<Asset*>(data, reader)) {
        // Null if the asset is not of the class that the field points to. Content that names no
        // asset leaves the step null without an error.
        step.asset = type.cast(asset);
        if (!step.asset) reader.Error(data, fmt::format("\"{}\" is no {}", asset->Path(), ClassName(*type.target)));
    }
    return step;
}

void AnimationTrack::Apply(const BoundProperty& target, float phase, float length) const {
    // Spread keys have times from 0 to 1, the others are in seconds. Needs at least one key, so
    // callers go by IsValid.
    glm::vec4 value = ValueAt(keys, isSpread ? phase : phase * length);
    if (!steps.empty()) return target.Write(steps[static_cast<std::size_t>(value.x)], axes);
    // Relative to the authored value, not the present one, so nothing builds up from frame to
    // frame: 2 multiplied by a key of 1.5 is 3 each time.
    if (blend == Blend::Add) value += target.Authored().numbers;
    if (blend == Blend::Multiply) value *= target.Authored().numbers;
    target.Write(value, axes);
}
