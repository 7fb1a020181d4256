#pragma once

#include <string_view>
#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class GameCurrency;
class GameHair;
class GameStat;

enum class ProductionType { Currency, Hair };
constexpr std::string_view EnumNames(ProductionType) {
    return "Currency Hair";
}

// A block's production cycle: how long it takes and what it can yield.
class GameProduction final : public GameBuilderDatabaseEntry {
public:
    struct ProductionProductData {
        static void Describe(Schema<ProductionProductData>& schema);

        ProductionType Type = ProductionType::Currency;
        GameCurrency* Currency = nullptr;
        GameHair* Hair = nullptr;
    };

    static void Describe(Schema<GameProduction>& schema);
    void Check(ContentCheck& check) const override;

    // Seconds per cycle, which differ until its tutorial is cleared.
    float CurrentProductionTime() const;
    // For the block that runs the cycle: when it sets its timer up, and each frame with the share that has passed.
    void Init();
    void Timer(float progress) const;
    void Reset() { tutorialCompleted = false; }

    Event<float> OnProductionTimer;

    float ProductionTime = 1;
    bool UseStack = false;           // It runs faster during the speed-up.
    bool UseCallNPC = false;         // It ends by calling a townsperson and waiting for the visit.
    GameStat* BaseStat = nullptr;    // Its total is what a currency row pays.
    GameStat* PerSecStat = nullptr;  // It counts for the production-time rewards of the currency that names this stat.
    bool UseTutorial = false;
    int TutorialId = 0;
    float TutorialProductionTime = 6;
    std::vector<ProductionProductData> Products;

private:
    mutable bool tutorialCompleted = false;
};
