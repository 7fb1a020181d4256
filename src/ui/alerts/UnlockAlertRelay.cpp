/*
 * Turns events of the game data into unlock banners. RelayUnlockAlerts subscribes five handlers
 * under the shared StandingListener; room purchases arrive as ids and are looked up when the event
 * fires, while skins and customers arrive as objects. The database therefore has to exist by the
 * first purchase, not yet at subscription.
 */
#include "ui/alerts/UnlockAlertRelay.h"

#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "core/events/GameEvents.h"
#include "core/events/StandingListener.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/text/Localization.h"

namespace {

// An id without an entry arrives as null and shows nothing. The name is translated at the moment
// of the event.
void ShowBanner(const GameBuilderDatabaseEntry* entry) {
    if (entry) UnlockAlertEvents::Show(entry->entryIcon, Localization::Translate(entry->entryDisplayName));
}

}  // namespace

void RelayUnlockAlerts() {
    StandingListener* relay = &StandingListener::Get();
    // Heard before anything else hears these, as the banner came first of what a purchase tells.
    GameEvents::OnRoomThemePurchased.Subscribe(
        relay, [](int id) { ShowBanner(GameDatabase::Instance->RoomThemes().Find(id)); });
    GameEvents::OnRoomCharacterPurchased.Subscribe(
        relay, [](int id) { ShowBanner(GameDatabase::Instance->RoomCharacters().Find(id)); });
    GameEvents::OnRoomDecorationPurchased.Subscribe(
        relay, [](int id) { ShowBanner(GameDatabase::Instance->RoomDecorations().Find(id)); });
    GameSkin::OnSkinUnlocked.Subscribe(relay, [](const GameSkin& skin) { ShowBanner(&skin); });
    // Does not use ShowBanner, since a customer's icon depends on its step and entryIcon does not.
    GameCustomer::OnCustomerUnlockAlert.Subscribe(relay, [](const GameCustomer& customer) {
        UnlockAlertEvents::Show(customer.GetIconWithStep(customer.Step()),
                                Localization::Translate(customer.entryDisplayName));
    });
}
