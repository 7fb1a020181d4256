#pragma once

#include <functional>
#include <string_view>
#include <vector>

class Object;

// Whether the object's path is `name` or ends in "/name".
bool PathEndsWith(const Object& object, std::string_view name);

// The matches nearest to an object: in its own tree if there are any, else in its parent's, and so on upward; within
// one tree, the least deep. More than one means that the search is ambiguous.
std::vector<Object*> FindNearest(Object& from, const std::function<bool(const Object&)>& matches);
// The same by a reference as content writes it: a name, the end of a path, "." or a path that starts with "..".
std::vector<Object*> FindNearestNamed(Object& from, std::string_view name);
