/*
 * Builds a template's object tree from data in two stages. Expansion resolves "extends" and the
 * changes made to inherited children into a tree of plain nodes, caching each file it expands.
 * MakeObject then creates the objects with their components, and ReadComponents fills the
 * component fields in a second walk, once the whole tree exists. That walk pairs nodes with
 * objects by position, so both must keep the same order.
 */
#include "engine/scene/TemplateBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectKeys.h"
#include "engine/scene/Template.h"

namespace {

bool IsComponent(const Data& member) {
    // The empty check must come before front(), and the cast is needed because isupper is
    // undefined for negative char values.
    return !member.key.empty() && std::isupper(static_cast<unsigned char>(member.key.front()));
}

// Drops a "#" suffix, which lets one object hold several components of a class under different
// keys: "Light#2" gives "Light". Without a "#", find returns npos and the whole key is kept.
std::string_view ComponentClass(const Data& member) {
    return std::string_view(member.key).substr(0, member.key.find('#'));
}

}  // namespace

void TemplateBuilder::Build(Template& target, const Data& data) {
    current = &target;
    // Starting with the target's own path lets a chain of "extends" that leads back to it be
    // noticed.
    expanding = {target.Path()};
    Node tree = Expand(data);
    // A name that came from the extended template gives way to the target's own.
    if (!data.Find("name")) tree.name = target.Name();
    target.root = &MakeObject(tree, nullptr);
    ReadComponents(tree, *target.root);
}

void TemplateBuilder::Error(const Data& where, std::string_view place, std::string_view message) const {
    AssetStore::Get().Report(current, where.origin, place, message);
}

// Copies the base, since the cached node is shared, and then lays the data's own members over it.
// The node itself no longer counts as inherited, but its descendants do, which is how Apply can
// find and change them.
TemplateBuilder::Node TemplateBuilder::Expand(const Data& data) {
    Node node;
    if (const Data* extends = data.Find("extends")) {
        if (const Node* base = ExpandFile(*extends)) node = *base;
    }
    if (const Data* name = data.Find("name")) node.name = name->text;
    node.inherited = false;
    Apply(node, data);
    return node;
}

const TemplateBuilder::Node* TemplateBuilder::ExpandFile(const Data& reference) {
    const std::string& path = reference.text;
    // A file enters the cache only when fully expanded, so one still in progress gets past this
    // and reaches the check for cycles.
    if (const auto found = expandedFiles.find(path); found != expandedFiles.end()) return &found->second;

    const Data* source = AssetStore::Get().Source(path);
    if (!source || source->Find("class")) {
        Error(reference, "extends", fmt::format("no template \"{}\"", path));
        return nullptr;
    }
    if (std::ranges::find(expanding, path) != expanding.end()) {
        Error(reference, "extends", fmt::format("\"{}\" contains itself", path));
        return nullptr;
    }

    expanding.push_back(path);
    Node node = Expand(*source);
    expanding.pop_back();
    // "Props/Door" gives "Door". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    if (!source->Find("name")) node.name = path.substr(path.rfind('/') + 1);

    // Marks the whole tree, so that whoever extends this file may address each object in it.
    for (std::vector<Node*> open{&node}; !open.empty();) {
        Node* each = open.back();
        open.pop_back();
        each->inherited = true;
        for (Node& child : each->children) open.push_back(&child);
    }
    return &(expandedFiles[path] = std::move(node));
}

void TemplateBuilder::Apply(Node& node, const Data& changes) {
    for (const Data& member : changes.items) {
        // The name must not be applied here: for an inherited child it may be a path that served
        // to find it.
        if (member.key == "name" || member.key == "extends" || member.key == "abstract" || member.key == "before")
            continue;
        if (member.key == "children") {
            if (!member.Is(Data::Kind::List)) Error(member, node.name, "\"children\" must be a list");
            for (const Data& child : member.items) ApplyChild(node, child);
        } else if (member.Is(Data::Kind::Null)) {
            // A null removes the inherited member, so a component can be dropped by naming its
            // key.
            node.members.Take(member.key);
        } else if (Data* inherited = node.members.Find(member.key)) {
            inherited->Merge(member);
        } else {
            node.members.items.push_back(member);
        }
    }
}

// A child without "extends" changes the inherited object of that name if there is one. Any other
// child is expanded as a new node, which replaces an inherited sibling of the same name or is
// inserted among the siblings.
void TemplateBuilder::ApplyChild(Node& parent, const Data& child) {
    if (!child.Is(Data::Kind::Record)) return Error(child, parent.name, "a child must be a record");

    const Data* name = child.Find("name");
    if (!child.Find("extends")) {
        if (!name) return Error(child, parent.name, "a child needs a \"name\" or an \"extends\"");
        if (Node* inherited = FindInherited(parent, *name)) return Apply(*inherited, child);
    }

    Node added = Expand(child);
    // A slash means that the name was a path to an inherited object, and none was found.
    if (added.name.find('/') != std::string::npos) {
        return Error(child, parent.name, fmt::format("no inherited object \"{}\"", added.name));
    }
    std::vector<Node>& siblings = parent.children;
    const auto replaced = std::ranges::find_if(
        siblings, [&](const Node& each) { return name && each.inherited && each.name == added.name; });
    if (replaced != siblings.end()) {
        *replaced = std::move(added);
        return;
    }

    auto place = siblings.end();
    if (const Data* before = child.Find("before")) {
        place = std::ranges::find(siblings, before->text, &Node::name);
        if (place == siblings.end()) Error(*before, added.name, fmt::format("no sibling \"{}\"", before->text));
    }
    siblings.insert(place, std::move(added));
}

// Searches level by level, so the shallowest match wins, and passes only through inherited nodes.
// Paths begin with a slash: "/Body/Arm" ends in "/Arm", whereas "/Body/LeftArm" does not. Several
// matches on one level are reported, and the last is used.
TemplateBuilder::Node* TemplateBuilder::FindInherited(Node& parent, const Data& name) {
    struct Visit {
        Node* node;
        std::string path;
    };
    const std::string ending = "/" + name.text;
    for (std::vector<Visit> level{{&parent, ""}}; !level.empty();) {
        std::vector<Visit> below;
        Node* found = nullptr;
        for (const Visit& visit : level) {
            for (Node& child : visit.node->children) {
                if (!child.inherited) continue;
                below.push_back({&child, visit.path + "/" + child.name});
                if (!below.back().path.ends_with(ending)) continue;
                if (found)
                    Error(name, parent.name, fmt::format("several inherited objects are called \"{}\"", name.text));
                found = &child;
            }
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

Object& TemplateBuilder::MakeObject(const Node& node, Object* parent) {
    Object& object = *new Object(node.name);
    object.Link(parent);
    // This comes before ReadObjectKeys, which takes the object's layer as the default; children
    // thus inherit the layer.
    if (parent) object.layer = parent->layer;

    Data keys{Data::Kind::Record};
    ContentReader reader(*current, object.Path());
    for (const Data& member : node.members.items) {
        if (!IsComponent(member)) {
            keys.items.push_back(member);
            continue;
        }
        const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(ComponentClass(member));
        Tracked* made = entry ? entry->create() : nullptr;
        // The cast gives null both for an unknown class and for one that is not a component;
        // deleting a null pointer does nothing.
        if (auto* component = dynamic_cast<Component*>(made)) {
            object.Attach(component);
        } else {
            delete made;
            reader.Error(member, fmt::format("no component class \"{}\"", ComponentClass(member)));
        }
    }
    ReadObjectKeys(object, keys, reader);
    for (const Node& child : node.children) MakeObject(child, &object);
    return object;
}

void TemplateBuilder::ReadComponents(const Node& node, Object& object) {
    auto next = object.components.begin();
    for (const Data& member : node.members.items) {
        if (next == object.components.end()) break;
        Component& component = **next;
        const TypeInfo& type = *component.DescribedType();
        // Components were attached in member order, so one pass over both lists pairs them.
        // Members that made no component, such as "position", are stepped over while next stays
        // put.
        if (type.name != ComponentClass(member)) continue;
        ++next;

        ContentReader reader(*current, fmt::format("{}: {}", object.Path(), member.key), &object);
        Data fields = member;
        // Taken out of the copy first, so that ReadFields does not meet "enabled" among the
        // class's own fields.
        if (const std::optional<Data> enabled = fields.Take("enabled")) reader.ReadMember(component.enabled, *enabled);
        reader.ReadFields(InstanceOf(component), type, fields);
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) ReadComponents(node.children[i], *object.children[i]);
}
