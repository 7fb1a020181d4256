#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class IconTemplate;

// A quantity of the economy: the sum of what everything owned adds to it, raised in percent by its bonus stats.
class GameStat final : public GameBuilderDatabaseEntry {
public:
    struct StatBonusData {
        static void Describe(Schema<StatBonusData>& schema);

        GameStat* Stat = nullptr;
    };

    static void Describe(Schema<GameStat>& schema);

    // Both are kept until the stat is reset.
    std::string TotalValue() const;
    std::string PrintTotalValue() const;

    // Listens to its bonus stats, then resets.
    void Init();
    // Forgets the total and tells the listeners.
    void Reset();
    // For whatever contributes to it, after a change.
    void Changed();

    Event<> OnStatChanged;

    bool IsPercent = false;  // For display only.
    ::IconTemplate* IconTemplate = nullptr;
    std::vector<StatBonusData> StatBonuses;

private:
    using Values = std::vector<std::string>;

    bool Is(const GameStat* other) const { return other && other->ID == ID; }
    void CalculateBlocks(Values& values) const;
    void CalculateHairs(Values& values) const;
    void CalculateRoomCharacters(Values& values) const;
    void CalculateRoomDecorations(Values& values) const;
    std::string CalculateBonuses() const;

    mutable std::string totalValue;
    mutable std::string printTotalValue;
};
