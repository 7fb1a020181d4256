/*
 * Registers the three template fields, on top of what the database entry describes; the two events
 * are not registered and are raised at run time.
 */
#include "ui/displays/GameBuilderUISettings.h"

#include "engine/assets/Schema.h"
#include "engine/scene/Template.h"

void GameBuilderUISettings::Describe(Schema<GameBuilderUISettings>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("BaseItemTemplate", &GameBuilderUISettings::BaseItemTemplate);
    schema.Field("BaseItemIconTemplate", &GameBuilderUISettings::BaseItemIconTemplate);
    schema.Field("BlockCustomerCompleteOverlayTemplate", &GameBuilderUISettings::BlockCustomerCompleteOverlayTemplate);
}
