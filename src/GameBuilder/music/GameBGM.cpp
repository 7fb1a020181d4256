/*
 * Tells whether a tune is owned, affordable or a favourite, from the user manager's data.
 * Ownership comes from StartHave or from a saved record with an amount above zero. Buy pays first,
 * then forgets the cached record and only then raises OnBGMPurchased, so that a listener who calls
 * HasEntry sees the purchase.
 */
#include "GameBuilder/music/GameBGM.h"

#include <algorithm>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"

void GameBGM::Describe(Schema<GameBGM>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("AudioClip", &GameBGM::AudioClip);
    schema.Field("StartHave", &GameBGM::StartHave);
    schema.Field("CostCurrency", &GameBGM::CostCurrency);
    schema.Field("CostAmount", &GameBGM::CostAmount);
}

void GameBGM::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // A tune owned from the start is never offered, so it needs no price.
    if (!StartHave) {
        ContentRules::Needs(check, true, "CostCurrency", CostCurrency);
        ContentRules::Amount(check, "CostAmount", CostAmount);
    }
}

const BGMEntry* GameBGM::Entry() const {
    return entry.Get([this] { return UserManager::Instance->GetBGM(ID); });
}

bool GameBGM::HasEntry() const {
    if (StartHave) return true;
    const BGMEntry* owned = Entry();
    return owned && owned->amount > 0;
}

bool GameBGM::IsFavorites() const {
    const std::vector<int>& favourites = UserManager::Instance->s.music.favoritesBGMIds;
    return std::ranges::find(favourites, ID) != favourites.end();
}

bool GameBGM::Buyable() const {
    // Ownership is tested first, because a tune with StartHave may have no CostCurrency to follow.
    return !HasEntry() && UserManager::Instance->IsEnoughCurrency(CostCurrency->ID, CostAmount);
}

void GameBGM::Buy() {
    if (!UserManager::Instance->BuyBGM(ID, CostCurrency->ID, CostAmount)) return;
    entry.Forget();
    OnBGMPurchased.Raise();
}
