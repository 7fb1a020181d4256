// The observers of the red dots of the town's lists, goals and notices. Those of the mini-games are in
// MinigameRedDots.

#include <set>
#include <string>
#include <vector>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/notices/GameNotice.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameHairType.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameQuestType.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "core/events/GameEvents.h"
#include "core/scenes/Boot.h"
#include "engine/canvas/Image.h"
#include "ui/reddots/MinigameRedDots.h"
#include "ui/reddots/RedDotBehaviour.h"

namespace {

bool Has(RedDotType type, RedDotType flag) {
    return Overlaps(type, flag);
}

// Dereferences Instance without a test. CreateObserver makes no observer while Instance is null,
// and RedDotBehaviour::Init calls the new observer's Init straight after, so the database is there
// when the lists are collected.
const GameDatabase& Database() {
    return *GameDatabase::Instance;
}

// What every observer shares: the image it switches, and a life for its subscriptions.
class Observer : public IRedDotObserver, public Tracked {
protected:
    void Show(bool on) const {
        if (image) image->SetEnabled(on);
    }

    Handle<Image> image;
};

// Shows the dot while at least one block of the asked types is Buyable. Init appends to its lists,
// so they must be empty when it starts: RedDotBehaviour makes a new observer for each set-up. A
// second Init without Clear would list and subscribe to the blocks twice.
class BlockListRedDot final : public Observer {
public:
    void Init(RedDotType type, Image& dot) override {
        image = &dot;
        const std::pair<RedDotType, BlockType> kinds[] = {{RedDotType::ProduceBlock, BlockType::Produce},
                                                          {RedDotType::HealingBlock, BlockType::Healiing},
                                                          {RedDotType::FunctionBlock, BlockType::Function}};
        for (const auto& [flag, kind] : kinds) {
            if (!Has(type, flag)) continue;
            for (GameBlock* block : Database().Blocks()) {
                if (block->Type == kind) checkBlocks.push_back(block);
            }
        }
        for (GameBlock* block : checkBlocks) {
            // A block without a currency is watched through OnBlockAdded alone. The set keeps a
            // shared currency once: three blocks priced in the same one give one subscription, and
            // so one recount per change.
            if (block->BlockCost.Currency) checkCurrency.insert(block->BlockCost.Currency);
        }
        // Events tell of later changes, so the present state has to be worked out here. Without
        // this call the dot would stay hidden, as RedDotBehaviour::Init left it, until the first
        // event.
        SetRedDot();
        for (GameBlock* block : checkBlocks) block->OnBlockAdded.Subscribe(this, &BlockListRedDot::BlockAdded);
        for (GameCurrency* currency : checkCurrency) {
            currency->OnCurrencyChanged.Subscribe(this, &BlockListRedDot::CurrencyChanged);
        }
    }

    // Walks the lists that Init filled, so they may be emptied only after the handlers are gone. A
    // second call finds them empty and does nothing, which counts because OnDisable calls Clear
    // and the Init that follows on enabling calls it again.
    void Clear() override {
        for (GameBlock* block : checkBlocks) block->OnBlockAdded.Unsubscribe(this, &BlockListRedDot::BlockAdded);
        for (GameCurrency* currency : checkCurrency) {
            currency->OnCurrencyChanged.Unsubscribe(this, &BlockListRedDot::CurrencyChanged);
        }
        checkBlocks.clear();
        checkCurrency.clear();
    }

private:
    void BlockAdded(GameBlock&) { SetRedDot(); }
    void CurrencyChanged(const std::string&) { SetRedDot(); }
    void SetRedDot() {
        bool any = false;
        // Once any is true the remaining blocks are not asked. An empty list leaves it false and
        // hides the dot.
        for (const GameBlock* block : checkBlocks) any = any || block->Buyable();
        Show(any);
    }

    // Borrowed from the database, not owned. Clear goes through these pointers, so the blocks and
    // currencies must live until then.
    std::vector<GameBlock*> checkBlocks;
    std::set<GameCurrency*> checkCurrency;
};

// Shows the dot while at least one hair of the asked shop tabs is Upgradable. It works as
// BlockListRedDot does, with the same need for empty lists at Init.
class HairRedDot final : public Observer {
public:
    void Init(RedDotType type, Image& dot) override {
        image = &dot;
        for (const RedDotType flag : {RedDotType::VornixShopHair, RedDotType::KrentelShopHair}) {
            if (!Has(type, flag)) continue;
            for (GameHair* hair : Database().Hairs()) {
                // This compares for equality, not overlap: the hair type's TabRedDotType must be
                // that one flag alone. One with both shop flags would match in neither pass. A
                // hair without a GameHairType is left out.
                if (hair->GameHairType && hair->GameHairType->TabRedDotType == flag) checkHairs.push_back(hair);
            }
        }
        for (GameHair* hair : checkHairs) {
            if (hair->HairUpgrade.CostCurrency) checkCurrency.insert(hair->HairUpgrade.CostCurrency);
        }
        SetRedDot();
        for (GameHair* hair : checkHairs) hair->OnHairUpgraded.Subscribe(this, &HairRedDot::HairUpgraded);
        for (GameCurrency* currency : checkCurrency)
            currency->OnCurrencyChanged.Subscribe(this, &HairRedDot::CurrencyChanged);
    }

    void Clear() override {
        for (GameHair* hair : checkHairs) hair->OnHairUpgraded.Unsubscribe(this, &HairRedDot::HairUpgraded);
        for (GameCurrency* currency : checkCurrency) {
            currency->OnCurrencyChanged.Unsubscribe(this, &HairRedDot::CurrencyChanged);
        }
        checkHairs.clear();
        checkCurrency.clear();
    }

private:
    void HairUpgraded(GameHair&) { SetRedDot(); }
    void CurrencyChanged(const std::string&) { SetRedDot(); }
    void SetRedDot() {
        bool any = false;
        for (const GameHair* hair : checkHairs) any = any || hair->Upgradable();
        Show(any);
    }

    std::vector<GameHair*> checkHairs;
    std::set<GameCurrency*> checkCurrency;
};

// Shows the dot while at least one quest of the asked tabs says CanReceive. Progress may bring a
// quest to that point and taking the reward may end it, so both events lead to a recount.
class QuestRedDot final : public Observer {
public:
    void Init(RedDotType type, Image& dot) override {
        image = &dot;
        for (const RedDotType flag : {RedDotType::DailyMission, RedDotType::Achievement}) {
            if (!Has(type, flag)) continue;
            for (GameQuest* quest : Database().Quests()) {
                // A quest without a Type belongs to no tab and is skipped. As with the hairs, the
                // flag must match exactly.
                if (quest->Type && quest->Type->TabRedDotType == flag) datas.push_back(quest);
            }
        }
        SetRedDot();
        for (GameQuest* quest : datas) {
            quest->OnQuestProgressChanged.Subscribe(this, &QuestRedDot::QuestProgressChanged);
            quest->OnQuestGetRewarded.Subscribe(this, &QuestRedDot::QuestGetRewarded);
        }
    }

    void Clear() override {
        for (GameQuest* quest : datas) {
            quest->OnQuestProgressChanged.Unsubscribe(this, &QuestRedDot::QuestProgressChanged);
            quest->OnQuestGetRewarded.Unsubscribe(this, &QuestRedDot::QuestGetRewarded);
        }
        datas.clear();
    }

private:
    void QuestProgressChanged() { SetRedDot(); }
    void QuestGetRewarded() { SetRedDot(); }
    void SetRedDot() {
        bool any = false;
        for (const GameQuest* quest : datas) any = any || quest->CanReceive();
        Show(any);
    }

    std::vector<GameQuest*> datas;
};

// Shows the dot while at least one watched collection says CanReceive. Besides the collections it
// subscribes to the blocks, characters, themes, decorations and customers that their objectives
// name, since gaining one of these may complete a collection, while the collection's own event
// here tells of a reward taken.
class CollectionRedDot final : public Observer {
public:
    void Init(RedDotType type, Image& dot) override {
        Clear();
        image = &dot;
        const std::pair<RedDotType, CollectionType> kinds[] = {
            {RedDotType::BlockCollection, CollectionType::Block},
            {RedDotType::RoomCharacterCollection, CollectionType::RoomCharacter},
            {RedDotType::RoomThemeCollection, CollectionType::RoomTheme},
            {RedDotType::RoomDecorationCollection, CollectionType::RoomDecoration},
            {RedDotType::CustomerCollection, CollectionType::Customer}};
        for (const auto& [flag, kind] : kinds) {
            if (Has(type, flag)) ParseData(kind);
        }
        SetRedDot();
        for (GameCollection* collection : datas) {
            collection->OnCollectionGetRewarded.Subscribe(this, &CollectionRedDot::CollectionGetRewarded);
        }
        for (GameBlock* block : checkBlocks) block->OnBlockAdded.Subscribe(this, &CollectionRedDot::BlockAdded);
        for (GameRoomCharacter* character : checkRoomCharacters) {
            character->OnRoomCharacterPurchased.Subscribe(this, &CollectionRedDot::RoomCharacterPurchased);
        }
        for (GameRoomTheme* theme : checkRoomThemes) {
            theme->OnRoomThemePurchased.Subscribe(this, &CollectionRedDot::RoomThemePurchased);
        }
        for (GameRoomDecoration* decoration : checkRoomDecorations) {
            decoration->OnRoomDecorationPurchased.Subscribe(this, &CollectionRedDot::RoomDecorationPurchased);
        }
        for (GameCustomer* customer : checkCustomers) {
            customer->OnCustomerUnlocked.Subscribe(this, &CollectionRedDot::CustomerUnlocked);
        }
    }

    void Clear() override {
        for (GameCollection* collection : datas) {
            collection->OnCollectionGetRewarded.Unsubscribe(this, &CollectionRedDot::CollectionGetRewarded);
        }
        for (GameBlock* block : checkBlocks) block->OnBlockAdded.Unsubscribe(this, &CollectionRedDot::BlockAdded);
        for (GameRoomCharacter* character : checkRoomCharacters) {
            character->OnRoomCharacterPurchased.Unsubscribe(this, &CollectionRedDot::RoomCharacterPurchased);
        }
        for (GameRoomTheme* theme : checkRoomThemes) {
            theme->OnRoomThemePurchased.Unsubscribe(this, &CollectionRedDot::RoomThemePurchased);
        }
        for (GameRoomDecoration* decoration : checkRoomDecorations) {
            decoration->OnRoomDecorationPurchased.Unsubscribe(this, &CollectionRedDot::RoomDecorationPurchased);
        }
        for (GameCustomer* customer : checkCustomers) {
            customer->OnCustomerUnlocked.Unsubscribe(this, &CollectionRedDot::CustomerUnlocked);
        }
        datas.clear();
    }

private:
    void CollectionGetRewarded() { SetRedDot(); }
    void BlockAdded(GameBlock&) { SetRedDot(); }
    void RoomCharacterPurchased() { SetRedDot(); }
    void RoomThemePurchased() { SetRedDot(); }
    void RoomDecorationPurchased() { SetRedDot(); }
    void CustomerUnlocked() { SetRedDot(); }

    template <class T>
    static void Replace(std::set<T*>& set, const std::vector<GameCollection*>& collections,
                        T* GameCollection::CollectionObjectiveData::*field) {
        // Each set serves one collection type and Init parses a type at most once, so this throws
        // away nothing gathered in the same set-up.
        set.clear();
        for (const GameCollection* collection : collections) {
            for (const auto& objective : collection->Objectives) {
                // field selects which target to read. With &Objective::Block, an objective whose
                // Block is null adds nothing, and two objectives naming one block add it once, so
                // it gets one handler.
                if (T* target = objective.*field) set.insert(target);
            }
        }
    }

    // Gathers one type at a time. With BlockCollection and CustomerCollection asked, datas ends up
    // with the collections of both, while checkBlocks is filled from the first and checkCustomers
    // from the second; ofKind keeps the two apart.
    void ParseData(CollectionType collectionType) {
        std::vector<GameCollection*> ofKind;
        for (GameCollection* collection : Database().Collections()) {
            if (collection->Type == collectionType) ofKind.push_back(collection);
        }
        datas.insert(datas.end(), ofKind.begin(), ofKind.end());
        using Objective = GameCollection::CollectionObjectiveData;
        switch (collectionType) {
            case CollectionType::Block: Replace(checkBlocks, ofKind, &Objective::Block); break;
            case CollectionType::RoomCharacter: Replace(checkRoomCharacters, ofKind, &Objective::RoomCharacter); break;
            case CollectionType::RoomTheme: Replace(checkRoomThemes, ofKind, &Objective::RoomTheme); break;
            case CollectionType::RoomDecoration:
                Replace(checkRoomDecorations, ofKind, &Objective::RoomDecoration);
                break;
            case CollectionType::Customer: Replace(checkCustomers, ofKind, &Objective::Customer); break;
            default: break;
        }
    }

    // datas alone decides the state; the five sets just decide when it is worked out again.
    void SetRedDot() {
        bool any = false;
        for (const GameCollection* collection : datas) any = any || collection->CanReceive();
        Show(any);
    }

    std::vector<GameCollection*> datas;
    std::set<GameBlock*> checkBlocks;
    std::set<GameRoomCharacter*> checkRoomCharacters;
    std::set<GameRoomTheme*> checkRoomThemes;
    std::set<GameRoomDecoration*> checkRoomDecorations;
    std::set<GameCustomer*> checkCustomers;
};

// Shows the dot while a notice that was new at set-up is still new. The one global event serves
// all notices, so there is a single subscription however many there are. A notice that turns new
// later counts from the next set-up.
class NoticeRedDot final : public Observer {
public:
    void Init(RedDotType, Image& dot) override {
        image = &dot;
        datas.clear();
        for (GameNotice* notice : Database().Notices()) {
            if (notice->IsNew()) datas.push_back(notice);
        }
        SetRedDot();
        GameEvents::OnNoticeReaded.Subscribe(this, &NoticeRedDot::NoticeReaded);
    }

    void Clear() override { GameEvents::OnNoticeReaded.Unsubscribe(this, &NoticeRedDot::NoticeReaded); }

private:
    void NoticeReaded() { SetRedDot(); }
    void SetRedDot() {
        bool any = false;
        for (const GameNotice* notice : datas) any = any || notice->IsNew();
        Show(any);
    }

    std::vector<GameNotice*> datas;
};

// The bits that send a kind to each observer: 0x7 is bits 0 to 2, 0x18 bits 3 and 4, 0x60 bits 5
// and 6, 0x3E000 bits 13 to 17. A new flag outside its group's mask would not reach that group's
// observer, so the mask has to grow with the enum.
constexpr int blockKinds = 0x7;
constexpr int hairKinds = 0x18;
constexpr int questKinds = 0x60;
constexpr int collectionKinds = 0x3E000;

}  // namespace

// The tests run from top to bottom and the first hit wins, so a dot has one observer at most. Kind
// 0x9, for example, gives 0x9 & 0x7 = 1 and gets a BlockListRedDot; its bit 3, in hairKinds, is
// not looked at. The caller owns the result and must call Init on it.
std::unique_ptr<IRedDotObserver> RedDotBehaviour::CreateObserver(RedDotType type) {
    const int flags = static_cast<int>(type);
    // Nothing may be read before the boot is done; the dot stays hidden until it is set up again.
    if (!Boot::Done() || !GameDatabase::Instance) return nullptr;
    if (flags & blockKinds) return std::make_unique<BlockListRedDot>();
    if (flags & hairKinds) return std::make_unique<HairRedDot>();
    if (flags & questKinds) return std::make_unique<QuestRedDot>();
    if (flags & static_cast<int>(RedDotType::Monopoly)) return CreateMonopolyRedDot();
    if (flags & static_cast<int>(RedDotType::IdolYarrel)) return CreateIdolYarrelRedDot();
    if (flags & static_cast<int>(RedDotType::Zandler)) return CreateZandlerRedDot();
    if (flags & collectionKinds) return std::make_unique<CollectionRedDot>();
    if (flags & static_cast<int>(RedDotType::Notice)) return std::make_unique<NoticeRedDot>();
    // None of the flags above: RedDotBehaviour then has no observer and its dot stays hidden.
    return nullptr;
}
