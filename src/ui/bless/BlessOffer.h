#pragma once

class GameBuilderIdolYarrelSettings;
class GameBuilderTVHouseSettings;

// The blessing as the side menu and the star stage's menu offer it: while it runs, the popup with its time left;
// otherwise a question, which a ticket answers at once and a poster watched to its end answers too.
namespace BlessOffer {

void Show(GameBuilderIdolYarrelSettings& settings, GameBuilderTVHouseSettings& tickets);
// The offer accepted: a ticket if one is held, else a rewarded ad; either starts the blessing.
void Accept(GameBuilderIdolYarrelSettings& settings, GameBuilderTVHouseSettings& tickets);

}  // namespace BlessOffer
