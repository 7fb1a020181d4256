/*
 * Binds the three ad settings to their field names in the asset schema.
 */
#include "services/ads/AdSettings.h"

#include "engine/assets/Schema.h"

void AdSettings::Describe(Schema<AdSettings>& schema) {
    schema.Field("useAd", &AdSettings::useAd);
    schema.Field("isAdLive", &AdSettings::isAdLive);
    schema.Field("screenOrientation", &AdSettings::screenOrientation);
}
