#pragma once

#include <string_view>
#include <vector>

class ContentCheck;
class GameItem;

// The content rules that many definitions and settings share, for use in Check.
namespace ContentRules {

// Digits alone: a whole number of any size that is not negative.
bool IsAmount(std::string_view text);

void Amount(const ContentCheck& check, std::string_view field, std::string_view amount);
// The value that a Use flag switches on must be there.
void Needs(const ContentCheck& check, bool used, std::string_view field, const void* value);
// An item, and an amount that suits it.
void Reward(const ContentCheck& check, std::string_view field, const GameItem* item, std::string_view amount);
// A reward that may be granted multiplied or divided, which gives nothing of a skin or a box.
void ScaledReward(const ContentCheck& check, std::string_view field, const GameItem* item, std::string_view amount);
// A price. Production time cannot be paid.
void Cost(const ContentCheck& check, std::string_view field, const GameItem* item, std::string_view amount);

template <class T>
void NoNulls(const ContentCheck& check, std::string_view field, const std::vector<T*>& list) {
    for (const T* element : list) Needs(check, true, field, element);
}

}  // namespace ContentRules
