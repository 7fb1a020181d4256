#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A parsed JSON value. Members keep their order.
struct Data {
    enum class Kind { Null, Bool, Number, Text, List, Record };
    enum class Comments { Refused, Allowed };

    Kind kind = Kind::Null;
    double number = 0;        // A Number, or a Bool as 0 or 1.
    std::string text;         // A Text.
    std::vector<Data> items;  // The elements of a List or the members of a Record.
    std::string key;          // This value's name, if it is a member.
    std::string_view origin;  // The file it was written in, for messages.

    // Nothing, and the reason in `error`, for text that is malformed or nested absurdly deep. `origin` must outlive
    // the result.
    static std::optional<Data> Parse(std::string_view json, std::string& error, Comments comments = Comments::Refused,
                                     std::string_view origin = {});

    bool Is(Kind wanted) const { return kind == wanted; }
    // A Number that is whole and fits an int.
    bool IsInt() const;
    // The member of that name, or null.
    const Data* Find(std::string_view name) const;
    Data* Find(std::string_view name);
    // Removes the member of that name and returns it.
    std::optional<Data> Take(std::string_view name);
    // Lays `changes` over this value: records merge member by member, anything else is replaced.
    void Merge(const Data& changes);
};

// Appends the text as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);
