#pragma once

#include <string>
#include <string_view>

class Asset;

// Collects what is wrong with content that could be read. The message names the file being checked.
class ContentCheck {
public:
    // For the engine: the asset being checked, if any, and the place in it.
    ContentCheck(const Asset* asset, std::string place) : asset(asset), place(std::move(place)) {}

    void Error(std::string_view field, std::string_view message) const;
    // An error in another asset than the one being checked.
    void Error(const Asset& culprit, std::string_view field, std::string_view message) const;
    // An error unless the condition holds, which is returned.
    bool Require(bool condition, std::string_view field, std::string_view message) const;

    // The same check, further inside the asset.
    ContentCheck At(std::string_view inner) const;

private:
    const Asset* asset;
    std::string place;
};
