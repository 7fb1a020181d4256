#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "core/numbers/IValueUnits.h"

// The unit texts of the short display of big numbers.
class CustomValueTemplate final : public GameBuilderDatabaseEntry, public IValueUnits {
public:
    struct CustomValueData {
        static void Describe(Schema<CustomValueData>& schema);

        std::string name;
        int index = 0;  // The power of 1000 that the number was divided by.
        std::string unit;
    };

    static void Describe(Schema<CustomValueTemplate>& schema);

    // The first row of that index, or null.
    const CustomValueData* Find(int index) const;
    const std::string* FindUnit(int index) const override;
    // That row's unit, or an empty text.
    std::string GetUnit(int index) const;
    // Nothing calls it.
    std::string GetAmout() const { return "0"; }

    std::vector<CustomValueData> AllCustomValues;
};
