#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "ui/popup/PopupType.h"

class Template;

// One row of the popup table.
struct PopupData {
    static void Describe(Schema<PopupData>& schema);

    PopupType type = PopupType::Alert;
    // Carries a UIPopupBehaviour and the popup's content component on its top object.
    Template* template_ = nullptr;
    // Several may be open at once.
    bool isMultiple = false;
    // Goes under the overlay root rather than the popup root.
    bool isOverlay = false;
};

// The popup table: which template each kind of popup is made from.
class GameBuilderPopupSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderPopupSettings>& schema);
    void Check(ContentCheck& check) const override;

    // The first row of that type, or an empty one.
    PopupData GetPopup(PopupType type) const;

    std::vector<PopupData> Popups;
};
