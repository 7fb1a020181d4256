/*
 * Walks a parsed Data tree alongside its ValueType description and writes each value through an
 * untyped pointer into the field it belongs to. Read picks the conversion by kind; records, lists
 * and maps come back to it through ReadAt, which keeps `place` equal to the path of the value at
 * hand. A mistake goes to AssetStore with that path and reading carries on, so one pass can report
 * several. Handles and event receivers are looked up from `scope`, so the objects they name must
 * exist before the read.
 */
#include "engine/assets/ContentReader.h"

#include <fmt/core.h>

#include <span>

#include "engine/assets/AssetStore.h"
#include "engine/base/ParseColor.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectSearch.h"

namespace {

using Kind = ValueType::Kind;

std::string_view Describe(Data::Kind kind) {
    switch (kind) {
        case Data::Kind::Null: return "null";
        case Data::Kind::Bool: return "true or false";
        case Data::Kind::Number: return "a number";
        case Data::Kind::Text: return "a text";
        case Data::Kind::List: return "a list";
        case Data::Kind::Record: return "a record";
    }
    return {};
}

// What a call may ask of an object itself.
const TypeInfo& ObjectType() {
    // Built on the first call and kept until the program ends, so a Method pointer found in it
    // stays valid.
    static const TypeInfo type = [] {
        TypeInfo made(typeid(Object));
        Schema<Object>(made).Method("SetActive", &Object::SetActive);
        return made;
    }();
    return type;
}

// Takes the first match in component order, or null if there is none; a second component of the
// same class on one object is not noticed.
Component* ComponentNamed(const Object& object, std::string_view className) {
    for (Component* component : object.Components()) {
        if (component->DescribedType()->IsA(className)) return component;
    }
    return nullptr;
}

}  // namespace

ContentReader::ContentReader(Asset& asset, std::string place, Object* scope)
    : asset(asset), place(std::move(place)), scope(scope) {}

void ContentReader::Error(const Data& where, std::string_view message) const {
    // The file comes from the value and the path from the reader, because after Data::Merge the
    // parts of one record can stem from different files.
    AssetStore::Get().Report(&asset, where.origin, place, message);
}

bool ContentReader::Expect(const Data& data, Data::Kind kind) const {
    if (!data.Is(kind)) Error(data, fmt::format("expected {}, not {}", Describe(kind), Describe(data.kind)));
    return data.Is(kind);
}

// A field that the data does not name keeps the value it already had. A key given twice is read
// twice, in order.
void ContentReader::ReadFields(void* instance, const TypeInfo& type, const Data& data) {
    if (!Expect(data, Data::Kind::Record)) return;
    for (const Data& member : data.items) {
        if (const FieldInfo* field = type.FindField(member.key)) {
            ReadAt(member.key, field->In(instance), *field->type, member);
        } else {
            Error(member, fmt::format("{} has no field \"{}\"", type.name, member.key));
        }
    }
    for (const FieldInfo& field : type.fields) {
        // For a field that is not required, `given` is the record itself, which is known not to be
        // null here, so the test below passes. A required field fails both when it is absent and
        // when it is written as null.
        const Data* given = field.required ? data.Find(field.name) : &data;
        if (!given || given->Is(Data::Kind::Null)) Error(data, fmt::format("\"{}\" is required", field.name));
    }
}

void ContentReader::ReadAt(std::string_view step, void* value, const ValueType& type, const Data& data) {
    // Only the length is saved, since Read leaves `place` as it found it. With place "door" and
    // step "size", errors inside Read say "door.size", and the resize brings back "door".
    const std::size_t length = place.size();
    if (!place.empty() && !step.starts_with('[')) place += '.';
    place += step;
    Read(value, type, data);
    place.resize(length);
}

void ContentReader::Read(void* value, const ValueType& type, const Data& data) {
    switch (type.kind) {
        case Kind::Bool:
            if (Expect(data, Data::Kind::Bool)) *static_cast<bool*>(value) = data.number != 0;
            return;
        case Kind::Int:
            // Must come before the cast, as converting a double outside the range of int is
            // undefined. 3.0 passes; 3.5 and 2147483648 are refused and the field keeps its value.
            if (!data.IsInt()) return Error(data, "expected a whole number");
            *static_cast<int*>(value) = static_cast<int>(data.number);
            return;
        case Kind::Float:
            if (Expect(data, Data::Kind::Number)) *static_cast<float*>(value) = static_cast<float>(data.number);
            return;
        case Kind::Text:
            if (Expect(data, Data::Kind::Text)) *static_cast<std::string*>(value) = data.text;
            return;
        case Kind::Vec2: return ReadNumbers(&static_cast<Vec2*>(value)->x, 2, 2, data);
        case Kind::Vec3: return ReadNumbers(&static_cast<Vec3*>(value)->x, 2, 3, data);
        case Kind::Color: return ReadColor(*static_cast<Color*>(value), data);
        case Kind::Enum: return ReadEnum(value, type, data);
        case Kind::Asset: return ReadAsset(value, type, data);
        case Kind::Handle: return ReadHandle(*static_cast<HandleBase*>(value), type, data);
        case Kind::Event: return ReadBinding(*static_cast<EventBase*>(value), data);
        case Kind::Record: return ReadFields(value, type.record(), data);
        case Kind::List: return ReadList(value, type, data);
        // The member names are the map's keys. Unlike a list, the map is not emptied first.
        case Kind::Map:
            if (!Expect(data, Data::Kind::Record)) return;
            for (const Data& member : data.items)
                ReadAt(member.key, type.atKey(value, member.key), *type.element, member);
            return;
        case Kind::Optional:
            // Null empties the optional. Otherwise it is made to hold a value first, so that there
            // is something to read into; the path gains no step for it.
            type.resize(value, data.Is(Data::Kind::Null) ? 0 : 1);
            if (!data.Is(Data::Kind::Null)) Read(type.at(value, 0), *type.element, data);
            return;
        // The class gets this very reader, so what it reads or reports carries the current path.
        case Kind::Custom: return type.read(value, data, *this);
    }
}

void ContentReader::ReadList(void* value, const ValueType& type, const Data& data) {
    if (!Expect(data, Data::Kind::List)) return;
    // Emptying first gives new elements, so nothing of an earlier element shows through where the
    // data is silent. The full size is set before any element's address is taken, as a later
    // resize could move them.
    type.resize(value, 0);
    type.resize(value, data.items.size());
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        ReadAt(fmt::format("[{}]", i), type.at(value, i), *type.element, data.items[i]);
    }
}

// Fills consecutive floats from `numbers` on, so the members of Vec2 and Vec3 must lie in order
// without gaps. A Vec3 given as [1, 2] gets x and y and keeps its z. An item that is not a number
// is reported under the path of the whole vector.
void ContentReader::ReadNumbers(float* numbers, std::size_t least, std::size_t most, const Data& data) {
    if (!data.Is(Data::Kind::List) || data.items.size() < least || data.items.size() > most) {
        return Error(data, most == 2 ? "expected [x, y]" : "expected [x, y] or [x, y, z]");
    }
    for (const Data& item : data.items) Read(*numbers++, item);
}

void ContentReader::ReadColor(Color& color, const Data& data) {
    const std::optional<Color> parsed = ParseColor(data.text);
    if (!parsed) return Error(data, "expected a colour: \"#rrggbb\" or \"#rrggbbaa\"");
    color = *parsed;
}

void ContentReader::ReadEnum(void* value, const ValueType& type, const Data& data) {
    int bits = 0;
    // A single name is treated as a list of one, and the values of several are combined as bits:
    // names worth 1 and 4 give 5. An empty list gives 0.
    for (const Data& name : data.Is(Data::Kind::List) ? std::span(data.items) : std::span(&data, 1)) {
        const std::optional<int> found = EnumValue(type.names, name.text);
        if (!found) return Error(name, fmt::format("expected one of: {}", type.names));
        bits |= *found;
    }
    // Copies the bytes of an int, so a described enum must have the size of one. It is reached
    // only when every name was found; after an unknown name the old value stays.
    std::memcpy(value, &bits, sizeof bits);
}

// A text refers to an asset by name, a record defines one in place, and null clears the pointer.
// After an error the field keeps its old pointer.
void ContentReader::ReadAsset(void* value, const ValueType& type, const Data& data) {
    void* typed = nullptr;
    if (!data.Is(Data::Kind::Null)) {
        if (!data.Is(Data::Kind::Record) && !Expect(data, Data::Kind::Text)) return;
        AssetStore& store = AssetStore::Get();
        std::string problem;
        Asset* found = data.Is(Data::Kind::Text) ? store.Refer(asset, data.text, problem)
                                                 : store.ReferInline(asset, place, data, *type.target, problem);
        if (!found) return Error(data, problem);
        typed = type.cast(found);
        if (!typed) return Error(data, fmt::format("\"{}\" is no {}", found->Path(), ClassName(*type.target)));
    }
    // The field's pointer type is not known here, so the bytes of the pointer are copied. It must
    // be the result of type.cast and not `found`, since the address of an object can differ
    // between its base and derived class.
    std::memcpy(value, &typed, sizeof typed);
}

void ContentReader::ReadHandle(HandleBase& handle, const ValueType& type, const Data& data) {
    // Cleared before any check, so a failed lookup leaves an empty handle rather than the previous
    // target.
    handle = {};
    if (data.Is(Data::Kind::Null) || !Expect(data, Data::Kind::Text)) return;
    Object* object = FindObject(data.text, data);
    if (!object) return;

    // The object itself is tried before its components, and the first that casts to the target
    // type wins. The handle takes the life of that candidate, not of the object that was named.
    std::vector<Tracked*> candidates{object};
    candidates.insert(candidates.end(), object->Components().begin(), object->Components().end());
    for (Tracked* candidate : candidates) {
        if (void* typed = type.cast(candidate)) {
            handle = {typed, candidate->GetLife()};
            return;
        }
    }
    Error(data, fmt::format("\"{}\" has no {}", object->Path(), ClassName(*type.target)));
}

// Parses "Door:Hinge.Open(90)" into the object "Door", the class "Hinge" and the call "Open(90)".
// Each text in a list is bound separately, so a mistake in one does not hold back the others.
void ContentReader::ReadBinding(EventBase& event, const Data& data) {
    if (data.Is(Data::Kind::List)) {
        for (const Data& item : data.items) ReadBinding(event, item);
        return;
    }
    if (data.Is(Data::Kind::Null) || !Expect(data, Data::Kind::Text)) return;

    const std::string_view text = data.text;
    // Separators are looked for only before the arguments, which may hold colons and dots of their
    // own.
    const std::string_view head = text.substr(0, text.find('('));
    const std::size_t classStart = head.find(':') + 1;  // 0 without an object's name.
    const std::size_t dot = head.find('.', classStart);
    if (dot == std::string_view::npos) return Error(data, "expected \"Class.Method\" or \"Name:Class.Method\"");

    const std::string_view className = head.substr(classStart, dot - classStart);
    Tracked* receiver = FindReceiver(head.substr(0, classStart == 0 ? 0 : classStart - 1), className, data);
    if (!receiver) return;

    const auto* component = dynamic_cast<Component*>(receiver);
    const MethodCall call = MethodCall::Parse(text.substr(dot + 1));
    // The method is looked up in the component's actual type, not in the class the text names. A
    // receiver that is no component is the object itself.
    const Method* method = (component ? *component->DescribedType() : ObjectType()).FindMethod(call.name);
    if (!method) return Error(data, fmt::format("{} has no method \"{}\"", className, call.name));
    // Arguments are compared with the method while the content is read, so that a mismatch is
    // reported with its place and nothing is bound.
    if (const std::string mismatch = call.Mismatch(*method); !mismatch.empty()) return Error(data, mismatch);
    event.Bind(*receiver, *method, call);
}

// With an object's name, only that object is searched for the class. Without one, the search goes
// outwards from the starting object to the nearest that has such a component, and a tie is an
// error. If none is found, the starting object stays and the lookup at the end reports the
// failure.
Tracked* ContentReader::FindReceiver(std::string_view objectName, std::string_view className, const Data& data) {
    Object* object = FindObject(objectName.empty() ? "." : objectName, data);
    if (!object || className == ObjectType().name) return object;

    if (objectName.empty()) {
        const std::vector<Object*> found =
            FindNearest(*object, [&](const Object& each) { return ComponentNamed(each, className) != nullptr; });
        if (found.size() > 1) {
            Error(data, fmt::format("both \"{}\" and \"{}\" have a {}", found[0]->Path(), found[1]->Path(), className));
            return nullptr;
        }
        if (!found.empty()) object = found.front();
    }
    Component* component = ComponentNamed(*object, className);
    if (!component) Error(data, fmt::format("no {} to call", className));
    return component;
}

Object* ContentReader::FindObject(std::string_view name, const Data& data) {
    if (!scope) {
        Error(data, "only a component in a template can refer to an object");
        return nullptr;
    }
    // Exactly one match is accepted: picking one of several would hide that the name is ambiguous.
    // The message names the first two.
    const std::vector<Object*> found = FindNearestNamed(*scope, name);
    if (found.size() == 1) return found.front();
    Error(data, found.empty()
                    ? fmt::format("no object \"{}\"", name)
                    : fmt::format("\"{}\" could be \"{}\" or \"{}\"", name, found[0]->Path(), found[1]->Path()));
    return nullptr;
}
