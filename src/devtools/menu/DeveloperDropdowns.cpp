/*
 * Fills developer dropdowns with the names of game content and acts on the entry a developer
 * picks. The base class asks its subclass for the options as it starts, then passes later choices
 * to the subclass's ValueChanged. The removal dropdowns list a GameDatabase table through Names
 * and find the pick again through Row, so both rely on the table keeping its order in between. A
 * removal changes the player's progress through UserManager and then restarts the game, while the
 * item dropdown just hands out a reward.
 */
#include "devtools/menu/DeveloperDropdowns.h"

#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/user/UserManager.h"
#include "devtools/menu/DeveloperProgress.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Dropdown.h"
#include "engine/text/Localization.h"

namespace {

// The translated display names of a table, after the select option.
template <class Table>
std::vector<std::string> Names(const Table& table) {
    std::vector<std::string> options{Developer_Dropdown::selectOption};
    // Every definition gets an option, with none skipped, so the positions stay in step with Row.
    for (const auto* definition : table) options.push_back(Localization::Translate(definition->entryDisplayName));
    return options;
}

// Row i - 1 of the table for option i, or null for the select option and anything past the end.
template <class Table>
auto* Row(const Table& table, int index) {
    using Definition = std::remove_pointer_t<std::remove_cvref_t<decltype(*table.begin())>>;
    // The lower bound is tested first, so a negative index never reaches the unsigned cast. With 3
    // rows, options 1 to 3 pass, while 0 and 4 give null.
    if (index < 1 || static_cast<std::size_t>(index) > table.size()) return static_cast<Definition*>(nullptr);
    return *std::next(table.begin(), index - 1);
}

}  // namespace

void Developer_Dropdown::Describe(Schema<Developer_Dropdown>&) {}

void Developer_Dropdown::OnStart() {
    dropdown = Owner().Get<Dropdown>();
    if (!dropdown) return;
    dropdown->SetOptions(Options());
    // Subscribed after the options are set, so a change raised by the filling itself would not
    // reach ValueChanged.
    dropdown->onChanged.Subscribe(this, [this](int index) { ValueChanged(index); });
}

void Developer_Dropdown_AddItem::Describe(Schema<Developer_Dropdown_AddItem>& schema) {
    schema.Extends<Developer_Dropdown>();
    // Optional: without a table the list holds just the select option and a choice does nothing.
    schema.Field("rewardTable", &Developer_Dropdown_AddItem::rewardTable);
}

std::vector<std::string> Developer_Dropdown_AddItem::Options() const {
    std::vector<std::string> options{selectOption};
    if (!rewardTable) return options;
    for (const GameRewardTable::RewardItemData& row : rewardTable->Rewards) {
        if (!row.Item) continue;
        // The reward is parsed here for its printed amount; granting it takes the Get call in
        // ValueChanged.
        options.push_back(Localization::Translate(row.Item->entryDisplayName) + " : " +
                          GameItemManager::Parse(row.Item, row.Amount)->PrintAmount());
    }
    return options;
}

void Developer_Dropdown_AddItem::ValueChanged(int index) {
    // Keeps index - 1 inside Rewards: with 5 rewards, option 5 reads Rewards[4] and option 6 does
    // nothing.
    if (!rewardTable || index < 1 || static_cast<std::size_t>(index) > rewardTable->Rewards.size()) return;
    const GameRewardTable::RewardItemData& row = rewardTable->Rewards[index - 1];
    if (row.Item) GameItemManager::Parse(row.Item, row.Amount)->Get();
}

void Developer_Dropdown_RemoveBlock::Describe(Schema<Developer_Dropdown_RemoveBlock>& schema) {
    schema.Extends<Developer_Dropdown>();
}

std::vector<std::string> Developer_Dropdown_RemoveBlock::Options() const {
    return Names(GameDatabase::Instance->Blocks());
}

void Developer_Dropdown_RemoveBlock::ValueChanged(int index) {
    // Null for the select option, so going back to it neither removes a block nor restarts the
    // game.
    if (const GameBlock* block = Row(GameDatabase::Instance->Blocks(), index)) {
        UserManager::Instance->TestBlockRemove(block->ID);
        // Must follow the removal, because the restart binds the definitions to the progress as it
        // then stands.
        DeveloperProgress::Restart();
    }
}

void Developer_Dropdown_RemoveOpenArea::Describe(Schema<Developer_Dropdown_RemoveOpenArea>& schema) {
    schema.Extends<Developer_Dropdown>();
}

std::vector<std::string> Developer_Dropdown_RemoveOpenArea::Options() const {
    return Names(GameDatabase::Instance->OpenAreas());
}

void Developer_Dropdown_RemoveOpenArea::ValueChanged(int index) {
    if (const GameOpenArea* area = Row(GameDatabase::Instance->OpenAreas(), index)) {
        UserManager::Instance->TestOpenAreaRemove(area->ID);
        DeveloperProgress::Restart();
    }
}

void Developer_Dropdown_RemoveRoomCharacter::Describe(Schema<Developer_Dropdown_RemoveRoomCharacter>& schema) {
    schema.Extends<Developer_Dropdown>();
}

std::vector<std::string> Developer_Dropdown_RemoveRoomCharacter::Options() const {
    return Names(GameDatabase::Instance->RoomCharacters());
}

void Developer_Dropdown_RemoveRoomCharacter::ValueChanged(int index) {
    if (const GameRoomCharacter* character = Row(GameDatabase::Instance->RoomCharacters(), index)) {
        UserManager::Instance->TestRoomCharacterRemove(character->ID);
        DeveloperProgress::Restart();
    }
}
