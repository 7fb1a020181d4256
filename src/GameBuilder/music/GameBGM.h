#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"

class AudioClip;
class GameCurrency;
struct BGMEntry;

// A tune that the player can own.
class GameBGM final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBGM>& schema);
    void Check(ContentCheck& check) const override;

    // Forget the saved record.
    void Init() { entry.Forget(); }
    void Reset() { entry.Forget(); }
    // Null until it is bought.
    const BGMEntry* Entry() const;
    // It is owned.
    bool HasEntry() const;
    bool IsFavorites() const;
    bool Buyable() const;
    // Pays even for a tune that is owned: offer it only while Buyable.
    void Buy();

    Event<> OnBGMPurchased;

    ::AudioClip* AudioClip = nullptr;
    bool StartHave = false;
    GameCurrency* CostCurrency = nullptr;
    std::string CostAmount = "0";

private:
    RecordCache<BGMEntry> entry;
};
