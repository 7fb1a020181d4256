#pragma once

#include <functional>

class GameBuilderIdolYarrelSettings;
class GameBuilderTVHouseSettings;

// The blessing as the side menu and the star stage's menu offer it: while it runs, the popup with its time left;
// otherwise a question, which a ticket answers at once and a poster watched to its end answers too.
namespace BlessOffer {

// `yes` answers the question, when given; without it the offer is accepted at once.
void Show(GameBuilderIdolYarrelSettings& settings, GameBuilderTVHouseSettings& tickets, std::function<void()> yes = {},
          std::function<void()> no = {});
// The offer accepted: a ticket if one is held, else a rewarded ad; either starts the blessing.
void Accept(GameBuilderIdolYarrelSettings& settings, GameBuilderTVHouseSettings& tickets);

}  // namespace BlessOffer
