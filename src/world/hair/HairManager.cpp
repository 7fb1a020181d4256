#include "world/hair/HairManager.h"

#include <algorithm>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/user/UserManager.h"
#include "core/numbers/PrintBigInteger.h"
#include "engine/assets/Schema.h"
#include "engine/base/Log.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

void HairManager::Describe(Schema<HairManager>& schema) {
    schema.Field("shelf", &HairManager::shelf);
    schema.Field("hairSettings", &HairManager::hairSettings);
    schema.Field("idolYarrelSettings", &HairManager::idolYarrelSettings);
}

void HairManager::OnCreate() {
    Singleton::OnCreate();
    // Each product a block makes comes to the stand before its news goes out.
    if (IsInstance()) GameHair::OnHairStandProduce.Subscribe(this, &HairManager::Produce);
}

GameBuilderHairSettings& HairManager::Settings() const {
    return hairSettings ? *hairSettings : GameDatabase::Instance->HairSettings();
}

void HairManager::Init() {
    Settings().Init();
    produces.clear();
    IHairShelf* view = shelf;
    if (!view) return;
    view->Clear();
    // A record of a product or a currency that the content no longer has gets no row, and stays saved for a content
    // that has it again.
    const std::vector<std::shared_ptr<HairProduceEntry>> saved = UserManager::Instance->sl.hairProduces;
    for (const std::shared_ptr<HairProduceEntry>& record : saved) {
        if (!GameDatabase::Instance->Hairs().Find(record->hairId) ||
            !GameDatabase::Instance->Currencies().Find(record->sellCurrencyId)) {
            Log::Warning("The shelf skips product {} sold for currency {}, which the content does not have",
                         record->hairId, record->sellCurrencyId);
            continue;
        }
        view->Show(record);
    }
}

void HairManager::Produce(GameHair& hair, Vec3 from) {
    AutoSale();
    const bool blessed = idolYarrelSettings && idolYarrelSettings->IsBless();
    std::string price = hair.SellPrice();
    if (blessed) price = PrintBigInteger::MultipleByPercent(price, idolYarrelSettings->BlessValue);
    std::shared_ptr<const HairProduceEntry> record =
        UserManager::Instance->AddProduceHair(hair.ID, hair.HairProduce.Currency->ID, price, blessed);
    // The interface's shelf (UIHairShelf) pops a row for it, which registers itself here as it takes the record.
    if (IHairShelf* view = shelf) view->Produce(record, from);
}

void HairManager::AutoSale() {
    const int capacity = Settings().HairProduceMaxStack;
    if (!shelf) {
        // A town without a shelf to show sells by the saved list, so that it still never holds more than it may.
        while (static_cast<int>(UserManager::Instance->sl.hairProduces.size()) >= capacity && capacity > 0) {
            const std::shared_ptr<HairProduceEntry> oldest = UserManager::Instance->sl.hairProduces.front();
            HalfSell(*oldest);
        }
        return;
    }
    const int count = static_cast<int>(produces.size());
    if (count < capacity) return;
    // Each row (UIItemHairProduce) that has landed and is not being sold comes back to HalfSell.
    const std::vector<INewProduce*> oldest(produces.begin(), produces.begin() + (count - capacity + 1));
    for (INewProduce* produce : oldest) produce->AutoSale();
}

void HairManager::Sell(const HairProduceEntry& entry) {
    const HairProduceEntry sold = entry;
    UserManager::Instance->RemoveProducedHair(entry);
    UserManager::Instance->AddCurrency(sold.sellCurrencyId, sold.sellPrice);
    if (GameHair* hair = GameDatabase::Instance->Hairs().Find(sold.hairId)) hair->Sold();
}

void HairManager::HalfSell(const HairProduceEntry& entry) {
    const HairProduceEntry sold = entry;
    UserManager::Instance->RemoveProducedHair(entry);
    UserManager::Instance->AddCurrency(sold.sellCurrencyId, PrintBigInteger::Divide(sold.sellPrice, "2"));
}

void HairManager::RegisterProduce(INewProduce& produce) {
    if (std::ranges::find(produces, &produce) == produces.end()) produces.push_back(&produce);
}

void HairManager::UnregisterProduce(INewProduce& produce) {
    std::erase(produces, &produce);
}
