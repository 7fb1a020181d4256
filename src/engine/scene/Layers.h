#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

class ContentReader;
struct Data;

// What an object counts as for cameras, clicks and ray casts. Content writes its name.
struct Layer {
    int index = 0;

    // Throws for a name that is not in the LayerSettings.
    static Layer Named(std::string_view name);
    void Read(const Data& data, ContentReader& reader);
    bool operator==(const Layer&) const = default;
};

// A set of layers. Content writes a list of names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(Layer layer) { return {1u << layer.index}; }
    bool Has(Layer layer) const { return bits >> layer.index & 1; }
    void Read(const Data& data, ContentReader& reader);
};

// The coarsest step of the world's drawing order: greater is in front, and 0 is "Default". Content writes its name.
struct SortingLayer {
    int rank = 0;

    // Throws for a name that is not in the LayerSettings.
    static SortingLayer Named(std::string_view name);
    void Read(const Data& data, ContentReader& reader);
    auto operator<=>(const SortingLayer&) const = default;
};

// The asset "Engine/Layers": the names of the layers ("Default" first) and of the sorting layers (back to front).
class LayerSettings final : public Asset {
public:
    static constexpr std::string_view assetPath = "Engine/Layers";

    static void Describe(Schema<LayerSettings>& schema);
    void Check(ContentCheck& check) const override;

    std::vector<std::string> layers;
    std::vector<std::string> sortingLayers;
};
