#pragma once

#include <string>

// The unit texts of the short display of big numbers, by the power of 1000 that a number was divided by. The content's
// template of units implements it and is named in CustomValueManager's content.
class IValueUnits {
public:
    // The unit of that power, or null where there is none.
    virtual const std::string* FindUnit(int index) const = 0;

protected:
    ~IValueUnits() = default;
};
