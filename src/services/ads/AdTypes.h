#pragma once

#include <functional>
#include <string>

#include "GameBuilder/templates/AdUnitTemplate.h"

// What became of an ad that was asked for. Callers grant a reward only on Success.
enum class AdCallbackState { Fail, Loading, Success, Opening };
constexpr std::string_view EnumNames(AdCallbackState) {
    return "Fail Loading Success Opening";
}

using AdCallback = std::function<void(AdCallbackState)>;

// One unit of ads, as the game's listener describes it.
struct AdUnit {
    std::string id;  // The name by which callers ask for it.
    AdType adType = AdType::None;
    std::string androidId;  // The live unit id on this platform.
    std::string iOSId;      // Kept, never read.
};
