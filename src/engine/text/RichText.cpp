/*
 * Splits marked-up UTF-8 into characters, each with the style of the tags open around it. The
 * constructor tries for a tag at each position and otherwise takes one character. Whenever a tag
 * opens or closes, the style is worked out again from the whole list of open tags, so closing one
 * brings back what it covered.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "engine/base/ParseColor.h"

namespace {

// Both are views into the markup, valid only while the constructor reads it.
struct Tag {
    std::string_view name;
    std::string_view value;
};

constexpr std::string_view tagNames[] = {"color", "size", "scale", "link"};

// Takes the first character off the text. Broken UTF-8 reads as question marks.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: 0xEA is 11101010, so 3 bytes. A
    // length of 1 here is a continuation byte with no start.
    const std::size_t length = first < 0x80 ? 1 : std::countl_one(first);
    if (first >= 0x80 && (length < 2 || length > 4 || length > text.size())) {
        text.remove_prefix(1);
        return '?';
    }
    char32_t code = length == 1 ? first : first & (0x7f >> length);
    for (const char next : text.substr(1, length - 1)) code = code << 6 | (next & 0x3f);
    text.remove_prefix(length);
    return code;
}

// Takes a tag off the front of the text and opens or closes it; false if none stands there.
bool TakeTag(std::string_view& text, std::vector<Tag>& open) {
    if (!text.starts_with('<')) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;

    const bool closes = text[1] == '/';
    const std::string_view inside = text.substr(1 + closes, end - 1 - closes);
    const std::string_view name = inside.substr(0, inside.find('='));
    // An opening tag needs a '=' and a closing one must have none; anything else stays as text.
    if (std::ranges::count(tagNames, name) == 0 || closes != (name == inside)) return false;

    if (!closes) {
        std::string_view value = inside.substr(name.size() + 1);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        open.push_back({name, value});
    } else if (const auto last = std::ranges::find(open.rbegin(), open.rend(), name, &Tag::name); last != open.rend()) {
        // Removes the innermost tag of that name, wherever it stands, so tags may overlap. The
        // step by one is needed because base() points behind the reverse iterator's element.
        open.erase(std::next(last).base());
    }
    text.remove_prefix(end + 1);
    return true;
}

float Number(std::string_view text) {
    // Stays 1 if no number can be read; reading stops at a '%'.
    float number = 1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

RichText::Character StyleOf(const std::vector<Tag>& open, std::vector<std::string>& links) {
    RichText::Character style;
    for (const auto& [name, value] : open) {
        if (name == "color") {
            style.color = ParseColor(value);
        } else if (name == "scale") {
            style.scale = Number(value);
        } else if (name == "link") {
            // This runs again at each tag, so a link still open must not be added twice.
            if (links.empty() || links.back() != value) links.emplace_back(value);
            style.link = static_cast<int>(links.size()) - 1;
        } else if (value.ends_with('%')) {
            // Percentages multiply: 80% around 50% gives 0.4.
            style.scale *= Number(value) / 100;
        } else {
            style.size = Number(value);
        }
    }
    return style;
}

}  // namespace

RichText::RichText(std::string_view markup) {
    std::vector<Tag> open;
    Character style;
    while (!markup.empty()) {
        if (TakeTag(markup, open)) {
            style = StyleOf(open, links);
            continue;
        }
        const char* start = markup.data();
        style.code = TakeCharacter(markup);
        plain.append(start, markup.data());
        characters.push_back(style);
    }
}
