/*
 * Gives the schema the names of the fields that all database entries share, and has the content
 * check look at the two that hold terms.
 */
#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

#include "engine/assets/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

void GameBuilderDatabaseEntry::Describe(Schema<GameBuilderDatabaseEntry>& schema) {
    schema.Field("ID", &GameBuilderDatabaseEntry::ID);
    schema.Field("entryName", &GameBuilderDatabaseEntry::entryName);
    schema.Field("entryDisplayName", &GameBuilderDatabaseEntry::entryDisplayName);
    schema.Field("entryIcon", &GameBuilderDatabaseEntry::entryIcon);
    schema.Field("entryDescription", &GameBuilderDatabaseEntry::entryDescription);
}

// Passes the field's name with each term; entryName and entryIcon are not examined here.
void GameBuilderDatabaseEntry::Check(ContentCheck& check) const {
    Localization::CheckTerm(check, "entryDisplayName", entryDisplayName);
    Localization::CheckTerm(check, "entryDescription", entryDescription);
}
