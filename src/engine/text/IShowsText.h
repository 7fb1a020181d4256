#pragma once

#include <string>

// A component with words on screen, which playthroughs and tests can read.
class IShowsText {
public:
    // As the player reads it: translated, and without tags.
    virtual std::string ShownText() const = 0;

protected:
    ~IShowsText() = default;
};
