#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentReader.h"

// A record of content whose members keep their names and their order. A member set to null is dropped, so that a file
// can take away what it extends.
template <class T>
struct Named {
    std::vector<std::string> names;
    std::vector<T> values;

    // The place of a name, or -1.
    int IndexOf(std::string_view name) const {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return static_cast<int>(i);
        }
        return -1;
    }

    void Read(const Data& data, ContentReader& reader) {
        *this = {};
        if (!reader.Expect(data, Data::Kind::Record)) return;
        for (const Data& member : data.items) {
            if (member.Is(Data::Kind::Null)) continue;
            names.push_back(member.key);
            reader.ReadMember(values.emplace_back(), member);
        }
    }
};
