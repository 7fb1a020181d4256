#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Data.h"

class Object;
class Template;

// Turns the text of a template into its tree of objects: first everything it extends and nests is laid over each other
// as text, then the objects are made, then their fields are read, when every name can be found.
class TemplateBuilder {
public:
    void Build(Template& target, const Data& data);

private:
    struct Node {
        std::string name;
        Data members{Data::Kind::Record};  // The object's own keys and its components.
        std::vector<Node> children;
        bool inherited = false;
    };

    Node Expand(const Data& data);
    const Node* ExpandFile(const Data& reference);
    void Apply(Node& node, const Data& changes);
    void ApplyChild(Node& parent, const Data& child);
    Node* FindInherited(Node& parent, const Data& name);
    void Error(const Data& where, std::string_view place, std::string_view message) const;

    Object& MakeObject(const Node& node, Object* parent);
    void ReadComponents(const Node& node, Object& object);

    Template* current = nullptr;
    std::map<std::string, Node> expandedFiles;
    std::vector<std::string> expanding;
};
