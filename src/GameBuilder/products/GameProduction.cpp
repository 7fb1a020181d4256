/*
 * Checks the settings of a production cycle, picks its length and passes its progress on to
 * listeners. While a tutorial is in use and not cleared, the cycle takes the tutorial's time
 * instead of its own. Once cleared, that answer is remembered, and Init() or Reset() must run
 * before the player's record is looked at again.
 */
#include "GameBuilder/products/GameProduction.h"

#include <algorithm>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameProduction::ProductionProductData::Describe(Schema<ProductionProductData>& schema) {
    schema.Field("Type", &ProductionProductData::Type);
    schema.Field("Currency", &ProductionProductData::Currency);
    schema.Field("Hair", &ProductionProductData::Hair);
}

void GameProduction::Describe(Schema<GameProduction>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("ProductionTime", &GameProduction::ProductionTime);
    schema.Field("UseStack", &GameProduction::UseStack);
    schema.Field("UseCallNPC", &GameProduction::UseCallNPC);
    schema.Field("BaseStat", &GameProduction::BaseStat);
    schema.Field("PerSecStat", &GameProduction::PerSecStat);
    schema.Field("UseTutorial", &GameProduction::UseTutorial);
    schema.Field("TutorialId", &GameProduction::TutorialId);
    schema.Field("TutorialProductionTime", &GameProduction::TutorialProductionTime);
    schema.Field("Products", &GameProduction::Products);
}

void GameProduction::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // Progress is a share of this time, and a share of zero seconds has no meaning.
    check.Require(ProductionTime > 0, "ProductionTime", "it must be above 0");
    if (UseTutorial) check.Require(TutorialProductionTime > 0, "TutorialProductionTime", "it must be above 0");
    bool paysCurrency = false;
    for (std::size_t i = 0; i < Products.size(); ++i) {
        const ProductionProductData& row = Products[i];
        // Names the row in the message by its index from 0, so the third row is reported as
        // Products[2].
        const ContentCheck at = check.At("Products[" + std::to_string(i) + "]");
        if (row.Type == ProductionType::Currency) {
            ContentRules::Needs(at, true, "Currency", row.Currency);
            paysCurrency = true;
        } else {
            ContentRules::Needs(at, true, "Hair", row.Hair);
        }
    }
    // BaseStat is what currency rows pay, so one such row is enough to need it and a list of hair
    // alone may leave it out. Asking after the loop reports it once, not for each row.
    if (paysCurrency) ContentRules::Needs(check, true, "BaseStat", BaseStat);
}

float GameProduction::CurrentProductionTime() const {
    if (!UseTutorial || tutorialCompleted) return ProductionTime;
    const std::vector<int>& cleared = UserManager::Instance->GetTutorial().clearIds;
    if (std::ranges::find(cleared, TutorialId) != cleared.end()) {
        // Only a cleared tutorial is remembered. One that is still open can be cleared at any
        // time, so it is looked up again at each call.
        tutorialCompleted = true;
        return ProductionTime;
    }
    return TutorialProductionTime;
}

// The block's timer bar (ProductionTimerBehaviour) hears the share of the cycle that has passed.
void GameProduction::Init() {
    tutorialCompleted = false;
    // Sets listeners back to an empty cycle, so they do not keep showing the last share they
    // heard.
    OnProductionTimer.Raise(0.0f);
}

void GameProduction::Timer(float progress) const {
    OnProductionTimer.Raise(progress);
}
