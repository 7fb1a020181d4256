/*
 * Turns the layer names that content writes into numbers, by their place in the lists of the
 * LayerSettings asset. Reading goes through ReadNamed to the type's Named, which throws for an
 * unknown name, and ReadNamed reports that at the data it came from. Reordering a list therefore
 * changes the numbers, but not the content.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentReader.h"

namespace {

constexpr std::string_view defaultName = "Default";
constexpr std::size_t maxLayers = 32;

const LayerSettings& Settings() {
    return Assets::Get<LayerSettings>(LayerSettings::assetPath);
}

int IndexOf(const std::vector<std::string>& names, std::string_view name, std::string_view what) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("no {} \"{}\"", what, name));
    return static_cast<int>(found - names.begin());
}

template <class T>
void ReadNamed(T& value, const Data& data, ContentReader& reader) {
    if (!reader.Expect(data, Data::Kind::Text)) return;
    try {
        value = T::Named(data.text);
    } catch (const std::exception& error) {
        // Named throws before the assignment, so the value keeps what it held.
        reader.Error(data, error.what());
    }
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    // The remainder keeps the index below 32 even if the list is longer, because LayerMask shifts
    // a 32-bit number by it.
    return {IndexOf(Settings().layers, name, "layer") % static_cast<int>(maxLayers)};
}

void Layer::Read(const Data& data, ContentReader& reader) {
    ReadNamed(*this, data, reader);
}

void LayerMask::Read(const Data& data, ContentReader& reader) {
    std::vector<Layer> layers;
    reader.Read(layers, data);
    bits = 0;
    for (const Layer layer : layers) bits |= Of(layer).bits;
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const std::vector<std::string>& names = Settings().sortingLayers;
    // With the list Back, Default, Front the ranks are -1, 0 and 1.
    return {IndexOf(names, name, "sorting layer") - IndexOf(names, defaultName, "sorting layer")};
}

void SortingLayer::Read(const Data& data, ContentReader& reader) {
    ReadNamed(*this, data, reader);
}

void LayerSettings::Describe(Schema<LayerSettings>& schema) {
    schema.Required("layers", &LayerSettings::layers);
    schema.Required("sortingLayers", &LayerSettings::sortingLayers);
}

void LayerSettings::Check(ContentCheck& check) const {
    // A Layer that was never read has index 0, so the first name has to be the default one.
    check.Require(!layers.empty() && layers.front() == defaultName, "layers", "must start with \"Default\"");
    check.Require(layers.size() <= maxLayers, "layers", "there can be 32 at most");
    // Ranks are counted from this name; without it SortingLayer::Named throws whatever it is asked
    // for.
    check.Require(std::ranges::count(sortingLayers, defaultName) == 1, "sortingLayers", "must list \"Default\"");
}
