/*
 * Binds the store, legal and capture folder texts to their names in the content; PalvexManager
 * reads them and takes an empty store link or Android id as not given.
 */
#include "core/settings/GameSettings.h"

#include "engine/assets/Schema.h"

void GameSettings::Describe(Schema<GameSettings>& schema) {
    schema.Field("androidStoreId", &GameSettings::androidStoreId);
    schema.Field("iosStoreId", &GameSettings::iosStoreId);
    schema.Field("storeURL", &GameSettings::storeURL);
    schema.Field("termsURL", &GameSettings::termsURL);
    schema.Field("privacyURL", &GameSettings::privacyURL);
    schema.Field("captureFolderName", &GameSettings::captureFolderName);
}
