/*
 * Holds the content record of an advertising unit: its kind and a separate unit id for Android and
 * iOS.
 */
#pragma once

#include <string_view>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

enum class AdType { None, Reward, Interstitial, AppOpen, Banner };
// The names follow the order of the enumerators, so both lists must change together.
constexpr std::string_view EnumNames(AdType) {
    return "None Reward Interstitial AppOpen Banner";
}

// One advertising unit, known by its entryName.
class AdUnitTemplate final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<AdUnitTemplate>& schema);
    void Check(ContentCheck& check) const override;

    AdType Type = AdType::None;
    std::string AndroidUnitId;
    std::string IOSUnitId;
};
