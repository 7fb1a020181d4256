/*
 * Computes a stat's total from the owned blocks, hairs, room characters and room decorations, then
 * raises it by the summed totals of its bonus stats. The result and its printed form are cached as
 * text, with an empty string meaning not yet computed. Reset clears both and raises OnStatChanged,
 * to which dependent stats subscribe in Init, so a change travels from a bonus stat to the stats
 * built on it.
 */
#include "GameBuilder/stats/GameStat.h"

#include <fmt/core.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "core/numbers/CustomValueManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"

void GameStat::StatBonusData::Describe(Schema<StatBonusData>& schema) {
    schema.Required("Stat", &StatBonusData::Stat);
}

void GameStat::Describe(Schema<GameStat>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("IsPercent", &GameStat::IsPercent);
    schema.Field("IconTemplate", &GameStat::IconTemplate);
    schema.Field("StatBonuses", &GameStat::StatBonuses);
}

std::string GameStat::TotalValue() const {
    if (!totalValue.empty()) return totalValue;
    Values values;
    CalculateBlocks(values);
    CalculateHairs(values);
    CalculateRoomCharacters(values);
    CalculateRoomDecorations(values);
    totalValue = PrintBigInteger::Add(values);
    // The percentage applies to the finished sum, so it raises every contribution alike.
    totalValue = PrintBigInteger::MultipleByPercent(totalValue, CalculateBonuses());
    return totalValue;
}

std::string GameStat::PrintTotalValue() const {
    if (printTotalValue.empty()) {
        printTotalValue = IsPercent ? TotalValue() + "%" : CustomValueManager::Instance->Parse(TotalValue());
    }
    return printTotalValue;
}

void GameStat::CalculateBlocks(Values& values) const {
    const auto& blocks = GameDatabase::Instance->Blocks();
    // Ownership is looked up once per block, and both passes below use the result. One block can
    // add several values: its upgrade value and one for each matching row of Stats.
    std::vector<const GameBlock*> owned;
    for (const GameBlock* block : blocks) {
        if (block->HasEntry()) owned.push_back(block);
    }
    for (const GameBlock* block : owned) {
        if (Is(block->BlockUpgrade.Stat)) values.push_back(block->StatValue());
    }
    for (const GameBlock* block : owned) {
        for (const GameBlock::BlockStatData& row : block->Stats) {
            // Written without decimals, since the sum works on whole numbers: 12.4 adds 12 and
            // 12.6 adds 13.
            if (Is(row.Stat)) values.push_back(fmt::format("{:.0f}", row.Value));
        }
    }
}

void GameStat::CalculateHairs(Values& values) const {
    for (const GameHair* hair : GameDatabase::Instance->Hairs()) {
        if (hair->HasEntry() && Is(hair->HairUpgrade.Stat)) values.push_back(hair->StatValue());
    }
}

void GameStat::CalculateRoomCharacters(Values& values) const {
    for (const GameRoomCharacter* character : GameDatabase::Instance->RoomCharacters()) {
        if (character->HasEntry() && Is(character->CharacterUpgrade.Stat)) values.push_back(character->StatValue());
    }
}

void GameStat::CalculateRoomDecorations(Values& values) const {
    for (const GameRoomDecoration* decoration : GameDatabase::Instance->RoomDecorations()) {
        if (decoration->HasEntry() && Is(decoration->DecorationUpgrade.Stat)) {
            values.push_back(decoration->StatValue());
        }
    }
}

std::string GameStat::CalculateBonuses() const {
    Values bonuses;
    // Asks for full totals, which include the bonuses of those stats in turn. A chain of bonus
    // stats must not lead back to this one, or the calls would never end.
    for (const StatBonusData& row : StatBonuses) bonuses.push_back(row.Stat->TotalValue());
    return PrintBigInteger::Add(bonuses);
}

void GameStat::Init() {
    for (const StatBonusData& row : StatBonuses) row.Stat->OnStatChanged.Subscribe(this, &GameStat::Reset);
    Reset();
}

void GameStat::Reset() {
    // Both texts are cleared before the event, because a listener may ask for the total at once
    // and would otherwise get the old one.
    totalValue.clear();
    printTotalValue.clear();
    OnStatChanged.Raise();
}

void GameStat::Changed() {
    Init();
    OnStatChanged.Raise();
}
