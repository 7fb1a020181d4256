#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"

class GameStat;
class IconTemplate;
struct CurrencyEntry;

// A wallet: what it starts with, how it is shown, and news of its changes.
class GameCurrency final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameCurrency>& schema);
    void Check(ContentCheck& check) const override;

    // Forgets the wallet, and announces that the progress was loaded.
    void Init() const;
    void Reset() const { entry.Forget(); }
    const CurrencyEntry& Entry() const;
    // An amount as this currency shows it.
    std::string Print(const std::string& value) const;
    // For the user manager.
    void Changed(const std::string& value) const { OnCurrencyChanged.Raise(value); }

    Event<> OnCurrencyInited;
    Event<const std::string&> OnCurrencyChanged;  // The new amount, in full.

    std::string StartValue = "0";
    bool UseCustomValue = false;  // Amounts are shown in the short form.
    ::IconTemplate* IconTemplate = nullptr;
    GameStat* ProductionPerSecStat =
        nullptr;  // Selects the productions that count for rewards given as production time.

private:
    RecordCache<CurrencyEntry> entry;
};
