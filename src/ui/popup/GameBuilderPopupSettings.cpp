/*
 * Binds the popup table to its content fields, checks the templates it names, and finds the row
 * for a popup type.
 */
#include "ui/popup/GameBuilderPopupSettings.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Template.h"
#include "ui/popup/UIPopupBehaviour.h"

void PopupData::Describe(Schema<PopupData>& schema) {
    schema.Required("type", &PopupData::type);
    schema.Required("template", &PopupData::template_);
    schema.Field("isMultiple", &PopupData::isMultiple);
    schema.Field("isOverlay", &PopupData::isOverlay);
}

void GameBuilderPopupSettings::Describe(Schema<GameBuilderPopupSettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("Popups", &GameBuilderPopupSettings::Popups);
}

void GameBuilderPopupSettings::Check(ContentCheck& check) const {
    for (std::size_t i = 0; i < Popups.size(); ++i) {
        // A row with a null template is skipped here. The rest must have the frame on their top
        // object, because PopupManager requires it on each copy it makes.
        const Template* popup = Popups[i].template_;
        if (popup) {
            check.At("Popups[" + std::to_string(i) + "]")
                .Require(popup->Root().Get<UIPopupBehaviour>(), "template", "its top object has no UIPopupBehaviour");
        }
    }
}

PopupData GameBuilderPopupSettings::GetPopup(PopupType type) const {
    for (const PopupData& row : Popups) {
        if (row.type == type) return row;
    }
    // A miss is told by the null template_, not by the type, which reads Alert in an empty row
    // too.
    return {};
}
