#pragma once

#include "engine/assets/Asset.h"

enum class AdScreenOrientation { Portrait, Landscape };
constexpr std::string_view EnumNames(AdScreenOrientation) {
    return "Portrait Landscape";
}

// Whether the game shows ads at all, and whether it asks for its live units or the service's test units.
class AdSettings final : public Asset {
public:
    static void Describe(Schema<AdSettings>& schema);

    bool UseAd() const { return useAd; }
    bool IsAdLive() const { return isAdLive; }
    AdScreenOrientation ScreenOrientation() const { return screenOrientation; }

    // Off: no ad is made, and every request succeeds at once.
    bool useAd = false;
    bool isAdLive = false;
    AdScreenOrientation screenOrientation = AdScreenOrientation::Portrait;
};
