/*
 * Reads the drawing's measures from its opening <svg tag by plain text search, not by parsing the
 * XML. The whole text is kept for rasterising, while viewBox becomes the bounds and the optional
 * data-slice the border. Whatever does not make sense throws from the constructor, and so from
 * Load.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/base/ReadFile.h"

namespace {

// The four numbers of an attribute of the <svg> tag, or nothing if the tag lacks it.
std::optional<std::array<float, 4>> FourNumbers(std::string_view tag, const std::string& attribute) {
    const std::size_t name = tag.find(attribute + "=");
    if (name == tag.npos) return std::nullopt;
    // The 2 skips the equals sign and the opening quote. The clamp matters when the tag ends right
    // there, as substr throws on a start past the end.
    std::string text(tag.substr(std::min(name + attribute.size() + 2, tag.size())));
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers;
    for (float& number : numbers) {
        if (!(stream >> number)) throw std::runtime_error(attribute + " needs four numbers");
    }
    return numbers;
}

}  // namespace

Sprite::Sprite(std::string text) : svg(std::make_shared<const std::string>(std::move(text))) {
    const std::size_t start = svg->find("<svg");
    // Without "<svg" the start is npos, and a search from there finds nothing either, so one check
    // covers both.
    const std::size_t end = svg->find('>', start);
    if (end == svg->npos) throw std::runtime_error("not an SVG drawing");
    const std::string_view tag = std::string_view(*svg).substr(start, end - start);

    const auto viewBox = FourNumbers(tag, "viewBox");
    if (!viewBox) throw std::runtime_error("the drawing has no viewBox");
    // A viewBox of "0 0 100 50" gives bounds from (0, -50) to (100, 0).
    const auto [x, y, width, height] = *viewBox;
    // In an SVG y grows downward.
    bounds = {{x, -y - height}, {x + width, -y}};
    if (bounds.IsEmpty()) throw std::runtime_error("the viewBox is empty");

    if (const auto slice = FourNumbers(tag, "data-slice")) {
        const auto [left, top, right, bottom] = *slice;
        // Opposite edges may meet but not overlap: 60 and 50 in a width of 100 throw.
        if (std::ranges::min(*slice) < 0 || left + right > width || top + bottom > height) {
            throw std::runtime_error("data-slice does not fit the drawing");
        }
        border = {left, top, right, bottom};
    }
}

std::unique_ptr<Asset> Sprite::Load(const std::string& file) {
    return std::make_unique<Sprite>(ReadFile(file));
}
