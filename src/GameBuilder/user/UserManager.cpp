/*
 * Loads, checks, saves and swaps the player's progress, held in two documents: s for the single
 * records and sl for the lists. Init reads both from Prefs, falls back to the good copy and then
 * to an empty game if they cannot be used, writes the result and pays back room levels. SaveData
 * does nothing until Init has loaded, so an early call cannot overwrite a stored game. A cloud
 * copy is read and checked first, then written to the same keys and taken through Init again.
 */
#include "GameBuilder/user/UserManager.h"

#include <algorithm>
#include <stdexcept>

#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/database/RecordCache.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/stats/GameLevel.h"
#include "core/time/TimeManager.h"
#include "engine/assets/SavedDocument.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"

namespace {

constexpr std::string_view singleKey = "s", listKey = "sl";

// What the text of a stored document says, or why it cannot be used. No text, an empty one and null leave the
// document as it is.
template <class Document>
bool ReadDocument(std::string_view text, Document& document, std::string& error) {
    if (text.empty()) return true;
    const std::optional<Data> data = Data::Parse(text, error);
    return data && (data->Is(Data::Kind::Null) || SavedDocument::Read(*data, document, error));
}

// The rules that the types of the members do not tell.
std::string Unsound(const UserManager::SL& sl) {
    // Both ends are included. Passing INT_MIN as the lowest leaves only the upper limit in force,
    // as high does below.
    const auto level = [](int value, int lowest) { return value >= lowest && value <= UserManager::levelLimit; };
    for (const auto& record : sl.currencies) {
        if (!ContentRules::IsAmount(record->amount)) return "a currency amount is no decimal: " + record->amount;
    }
    for (const auto& record : sl.hairProduces) {
        if (!ContentRules::IsAmount(record->sellPrice)) return "a sale price is no decimal: " + record->sellPrice;
    }
    for (const auto& record : sl.blocks) {
        if (!level(record->level, 1)) return "a block level is out of range: " + std::to_string(record->level);
    }
    for (const auto& record : sl.hairs) {
        if (!level(record->level, 1)) return "a product level is out of range: " + std::to_string(record->level);
    }
    const auto high = [&](const auto& list) {
        return std::ranges::any_of(list, [&](const auto& record) { return !level(record->level, INT_MIN); });
    };
    if (high(sl.roomCharacters) || high(sl.roomDecorations) || high(sl.quests)) return "a level is above the limit";
    return {};
}

// Amounts written without a value hold nothing.
void FillAmounts(UserManager::SL& sl) {
    for (const auto& record : sl.currencies) {
        if (record->amount.empty()) record->amount = "0";
    }
    for (const auto& record : sl.hairProduces) {
        if (record->sellPrice.empty()) record->sellPrice = "0";
    }
}

// On failure s and sl may be partly filled, so callers pass objects they can throw away. Empty
// amounts are filled before the check, and on success error ends up empty.
bool ReadDocuments(std::string_view sText, std::string_view slText, UserManager::S& s, UserManager::SL& sl,
                   std::string& error) {
    if (!ReadDocument(sText, s, error) || !ReadDocument(slText, sl, error)) return false;
    FillAmounts(sl);
    error = Unsound(sl);
    return error.empty();
}

// The text under a key: none if it is missing, and an error if it is no text.
std::optional<std::string> StoredText(std::string_view key, bool& readable) {
    const PrefValue* value = Prefs::Find(key);
    if (!value) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    // Only ever lowered here, so one flag can cover the calls for both keys.
    readable = false;
    return std::nullopt;
}

// Moves what the keys hold to keys of their own, unchanged, so that nothing is lost.
void KeepAside() {
    // Both keys get the same number, the first that neither has used: with s.damaged-1 present and
    // sl.damaged-1 free, the number is 2.
    int number = 1;
    while (Prefs::Has(fmt::format("{}.damaged-{}", singleKey, number)) ||
           Prefs::Has(fmt::format("{}.damaged-{}", listKey, number))) {
        ++number;
    }
    for (const std::string_view key : {singleKey, listKey}) {
        if (const PrefValue* value = Prefs::Find(key)) {
            const std::string aside = fmt::format("{}.damaged-{}", key, number);
            // Visits a copy, because the setters change the store that value points into. The type
            // is kept, so a number is set aside as a number. The old keys stay until the next
            // Write replaces them.
            std::visit(
                [&](const auto& held) {
                    using Held = std::decay_t<decltype(held)>;
                    if constexpr (std::is_same_v<Held, int>) Prefs::SetInt(aside, held);
                    if constexpr (std::is_same_v<Held, float>) Prefs::SetFloat(aside, held);
                    if constexpr (std::is_same_v<Held, std::string>) Prefs::SetString(aside, held);
                },
                PrefValue(*value));
        }
    }
    Log::Warning(
        "The saved game could not be read; it is kept under the keys \"{0}.damaged-{1}\" and "
        "\"{2}.damaged-{1}\"",
        singleKey, number, listKey);
}

// A store that had to be mended is told of at the first load of a run only.
bool storeTold = false;

std::string Today() {
    return TimeManager::Now().Date().ToString();
}

}  // namespace

UserManager::~UserManager() {
    ProgressEpoch::Replaced();
}

// The save after loading stores what was recovered or filled in. Refunds come last, as they are
// worked out from the loaded levels.
void UserManager::Init() {
    LoadData();
    initialized = true;
    SaveData();
    DeleteLevelWithRoom();
}

void UserManager::LoadData() {
    recovery = Prefs::Opening::Sound;
    bool readable = true;
    const std::optional<std::string> sText = StoredText(singleKey, readable);
    const std::optional<std::string> slText = StoredText(listKey, readable);
    // With neither key present this is a new game, and s and sl stay as they are.
    if (sText || slText || !readable) {
        S readS;
        SL readSL;
        std::string error;
        // Reads into spare objects, so a failed read leaves s and sl alone. Missing lists count as
        // empty, but lists without the single records count as damage.
        if (sText && readable && ReadDocuments(*sText, slText.value_or(""), readS, readSL, error)) {
            s = std::move(readS);
            sl = std::move(readSL);
        } else {
            if (!readable) error = "a document is stored as a number";
            if (readable && !sText) error = "the lists are stored without the single records";
            Log::Warning("The saved game is damaged: {}", error);
            // Must come before the recovered progress is saved, since saving overwrites both keys.
            KeepAside();
            S copyS;
            SL copySL;
            const std::optional<std::string> copy = Prefs::GetStringFromGoodCopy(singleKey);
            if (copy &&
                ReadDocuments(*copy, Prefs::GetStringFromGoodCopy(listKey).value_or(""), copyS, copySL, error)) {
                recovery = Prefs::Opening::RestoredFromCopy;
            } else {
                // The failed read may have left values behind, so both start again from their
                // defaults.
                copyS = {};
                copySL = {};
                recovery = Prefs::Opening::StartedAfresh;
            }
            s = std::move(copyS);
            sl = std::move(copySL);
        }
    }

    ProgressEpoch::Replaced();
    // std::exchange gives the old flag and sets it, so only the first load of a run reports how
    // the store was opened. Damage found in the documents takes precedence over that.
    const Prefs::Opening store = std::exchange(storeTold, true) ? Prefs::Opening::Sound : Prefs::HowOpened();
    if (recovery == Prefs::Opening::Sound) recovery = store;

    if (s.accessDate.empty()) s.accessDate = Today();
    if (s.setting.language.empty()) s.setting.language = Localization::CurrentLanguage();
    Localization::SetLanguage(s.setting.language);
    Prefs::KeepGoodCopy();
}

void UserManager::SaveData() {
    if (initialized) Write();
}

// SavedDocument::Write appends, hence the clearing. Unlike SaveData this does not look at
// initialized, so Adopt can store a cloud copy before the first Init.
void UserManager::Write() {
    sText.clear();
    SavedDocument::Write(sText, s);
    Prefs::SetString(singleKey, sText);
    slText.clear();
    SavedDocument::Write(slText, sl);
    Prefs::SetString(listKey, slText);
}

Prefs::Opening UserManager::HowLoaded() const {
    return recovery;
}

std::string_view UserManager::LoadNotice() const {
    switch (HowLoaded()) {
        case Prefs::Opening::Sound: return {};
        case Prefs::Opening::RestoredFromCopy: return "SaveRestoredMsg";
        case Prefs::Opening::StartedAfresh: return "SaveStartedAfreshMsg";
    }
    return {};
}

void UserManager::OnPause(bool paused) {
    if (paused) SaveData();
}

void UserManager::OnQuit() {
    SaveData();
    Singleton::OnQuit();
}

void UserManager::ResetDaily() {
    s.accessDate = Today();
    const GameDatabase& database = *GameDatabase::Instance;
    for (const auto& quest : sl.quests) {
        const GameQuest* definition = database.Quests().Find(quest->questId);
        // A quest that the table no longer has is left alone. For a daily one, level and
        // rewardedLevels stay.
        if (definition && definition->IsDaily()) {
            quest->state = QuestEntry::open;
            quest->objective = {};
        }
    }
    // dailyTicketCount has to be set before the first reset. Its number replaces the old count, so
    // 2 tickets left and 5 a day make 5, not 7.
    if (!dailyTicketCount) throw std::runtime_error("nothing says how many ad tickets a day brings");
    s.tvHouse.ticketCount = dailyTicketCount();
    s.treasureBoxEntry.adCount = 0;
    for (const auto& item : sl.shopItems) {
        const GameShopItem* definition = database.ShopItems().Find(item->shopItemId);
        // Offers without a daily limit keep their count from day to day.
        if (definition && definition->UseBuyLimitDailyReset) item->amount = 0;
        // A record that no offer of the table claims is an older offer's, whose only mark is its day's purchase.
        if (!definition) item->state = ShopItemEntry::neverBought;
    }
    s.monopoly.adCount = 0;
    s.zandler.adCount = 0;
    s.customerSetting.adCount = 0;
    for (const auto& notice : sl.eventNotices) notice->state = EventNoticeEntry::shown;
    SaveData();
}

void UserManager::SaveAppFirstStart() {
    s.appFirstStart = 1;
    SaveData();
}

void UserManager::SetLanguage(const std::string& language) {
    s.setting.language = language;
    SaveData();
    Localization::SetLanguage(language);
}

std::string UserManager::GetCloudData() const {
    std::string text = "{\"s\":";
    SavedDocument::Write(text, s);
    text += ",\"sl\":";
    SavedDocument::Write(text, sl);
    text += '}';
    return text;
}

// Works on a local copy until the checks have passed, so a refused text leaves the current
// progress untouched and returns false.
bool UserManager::SetCloudData(std::string_view text) {
    std::string error;
    Cloud cloud;
    const std::optional<Data> data = Data::Parse(text, error);
    if (data && SavedDocument::Read(*data, cloud, error)) {
        // One of the two is enough; Adopt gives the other its defaults.
        if (!cloud.s && !cloud.sl) error = "it holds neither \"s\" nor \"sl\"";
        if (cloud.sl) {
            FillAmounts(*cloud.sl);
            if (error.empty()) error = Unsound(*cloud.sl);
        }
    } else if (error.empty()) {
        error = "it is no record";
    }
    if (!error.empty()) {
        Log::Warning("The cloud copy was not taken: {}", error);
        return false;
    }

    Adopt(std::move(cloud));
    // Loads again from the keys that Adopt has just written. The records must be in place before
    // the database and the clock set themselves up from them.
    Init();
    if (GameDatabase::Instance) GameDatabase::Instance->InitUserData();
    // The clock's daily timer and offline-reward checker start again from the new progress.
    if (TimeManager::Instance) TimeManager::Instance->Init();
    return true;
}

// A missing document is replaced by an empty one, so old and new progress do not mix.
void UserManager::Adopt(Cloud documents) {
    s = documents.s ? std::move(*documents.s) : S{};
    sl = documents.sl ? std::move(*documents.sl) : SL{};
    ProgressEpoch::Replaced();
    Write();
}

// Pays back room upgrades: a character at level 4 gives back the costs for levels 1, 2 and 3 and
// goes to level 1. Running it again pays nothing, since the loop has no step for level 1, so it
// can run on every Init.
void UserManager::DeleteLevelWithRoom() {
    std::vector<ItemValue> refunds;
    // upgrade pairs the record's id member with the definition's cost member, so one lambda serves
    // both lists.
    const auto refund = [&](const auto& table, const auto& records, auto upgrade) {
        for (const auto& record : records) {
            const auto* definition = table.Find((*record).*upgrade.first);
            // Without a definition the costs are unknown, so the level is kept.
            if (!definition) continue;
            const RoomUpgradeData& costs = definition->*upgrade.second;
            if (costs.CostItem && costs.CostLevel) {
                for (int level = 1; level < record->level; ++level) {
                    refunds.push_back(GameItemManager::Parse(costs.CostItem, costs.CostLevel->Leveling(level)));
                }
            }
            record->level = 1;
        }
    };
    // Without definitions there is nothing to pay back.
    if (GameDatabase::Instance && (!sl.roomCharacters.empty() || !sl.roomDecorations.empty())) {
        const GameDatabase& database = *GameDatabase::Instance;
        refund(database.RoomCharacters(), sl.roomCharacters,
               std::pair(&RoomCharacterEntry::roomCharacterId, &GameRoomCharacter::CharacterUpgrade));
        refund(database.RoomDecorations(), sl.roomDecorations,
               std::pair(&RoomDecorationEntry::roomDecorationId, &GameRoomDecoration::DecorationUpgrade));
    }
    // Paid only after both lists are walked; the save that follows stores the new levels and the
    // refunds together.
    for (const ItemValue& item : refunds) item->Get();
    SaveData();
}
