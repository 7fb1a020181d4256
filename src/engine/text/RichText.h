#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// A UTF-8 text taken apart into characters and what its tags say of each. The tags are <color=#rrggbb>, <size=30>,
// <size=80%>, <scale=0.9> and <link="id">, each closed by its </name>; anything else in angle brackets is just text.
struct RichText {
    struct Character {
        char32_t code = 0;
        std::optional<Color> color;
        float size = 0;  // 0 is the text's own.
        float scale = 1;
        int link = -1;  // An index into `links`.
    };

    explicit RichText(std::string_view markup = {});
    // The text without its tags.
    std::string plain;
    std::vector<Character> characters;
    std::vector<std::string> links;
};
