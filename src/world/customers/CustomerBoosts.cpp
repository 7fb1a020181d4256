/*
 * Bridges the customers' boost questions to the database: one stateless adapter passes each
 * question to the customers' settings or the TV house's. GameDatabase::Instance must exist by the
 * time a question is asked, though not yet when the adapter is registered.
 */
#include "world/customers/CustomerBoosts.h"

#include "GameBuilder/customers/ICustomerBoosts.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "world/customers/GameBuilderCustomerSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

namespace {

// Reads the settings afresh each time, as the database may have been loaded again.
class CustomerBoosts final : public ICustomerBoosts {
public:
    bool HasAdCount() const override { return Customers().HasAdCount(); }
    // Not a plain query: a true answer has already spent one of the day's allowance.
    bool UseAdCount() const override { return Customers().UseAdCount(); }
    std::string AdUnitName() const override { return Customers().AdUnitTemplate->entryName; }
    bool UseTicket() const override { return GameDatabase::Instance->TVHouseSettings().UseTicket(); }

private:
    static GameBuilderCustomerSettings& Customers() { return GameDatabase::Instance->CustomerSettings(); }
};

}  // namespace

void AnswerCustomerBoosts() {
    // Static, so that the object outlives this call and a reference to it stays valid.
    static const CustomerBoosts boosts;
    ICustomerBoosts::Answer(boosts);
}
