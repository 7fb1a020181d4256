/*
 * Turns game events into analytics lines and checks the log on a worker thread. When IsLive is
 * set, OnCreate subscribes the handlers and OnStart launches the check; each handler names its
 * event and parameters and passes them to the log. The worker and the main thread share only the
 * two atomic flags and the log itself. OnDestroy unsubscribes and waits for the worker, which uses
 * this object until it ends.
 */
#include "services/analytics/FirebaseManager.h"

#include "core/events/GameEvents.h"
#include "engine/assets/Schema.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

void FirebaseManager::Describe(Schema<FirebaseManager>& schema) {
    schema.Field("IsLive", &FirebaseManager::IsLive);
}

FirebaseManager::~FirebaseManager() {
    // Destroying a std::thread that is still joinable ends the program, so this covers the case
    // where OnDestroy has not joined it.
    if (check.joinable()) check.join();
}

AnalyticsLog& FirebaseManager::Service() {
    // Built on first use, because the LogEvent methods also work with IsLive off and before
    // OnStart. There is no lock here, so first use must not happen on two threads at once.
    if (!service) service = std::make_unique<AnalyticsLog>(Application::DataFolder());
    return *service;
}

void FirebaseManager::OnCreate() {
    Singleton::OnCreate();
    // Subscribing here rather than in OnStart catches events raised between the two. A duplicate
    // does not subscribe, so nothing is logged twice.
    if (IsInstance() && IsLive) Follow(true);
}

void FirebaseManager::OnStart() {
    if (!IsLive) {
        // With analytics off no thread is started, and whoever waits for Initialized() can go on
        // at once.
        initialized = true;
        return;
    }
    // The check's continuation runs on its own thread; it only notes the outcome.
    check = std::thread([this, log = &Service()] {
        const AnalyticsLog::Status status = log->CheckDependencies();
        if (status != "available") {
            Log::Warning("Analytics is {}; the game goes on without it", status);
        } else {
            messaging = true;
        }
        // Set last and on failure too: whoever sees it true also sees the final outcome of the
        // check, and an unavailable log does not hold up the game.
        initialized = true;
    });
}

bool FirebaseManager::Initialized() {
    // Blocks until the worker ends; afterwards the thread is no longer joinable and the call
    // returns at once. Before OnStart there is no thread to wait for, and the answer is false.
    if (!initialized && check.joinable()) check.join();
    return initialized;
}

void FirebaseManager::OnDestroy() {
    if (IsLive) Follow(false);
    messaging = false;
    if (check.joinable()) check.join();
}

// The two branches must name the same events and handlers: one missing from the second would stay
// subscribed after this object is gone.
void FirebaseManager::Follow(bool on) {
    if (on) {
        GameEvents::OnAdShown.Subscribe(this, &FirebaseManager::AdShown);
        GameEvents::OnBlockAdded.Subscribe(this, &FirebaseManager::BlockAdded);
        GameEvents::OnStationStarted.Subscribe(this, &FirebaseManager::StationStarted);
        GameEvents::OnStationEnded.Subscribe(this, &FirebaseManager::StationEnded);
        GameEvents::OnTutorialCompleted.Subscribe(this, &FirebaseManager::TutorialCompleted);
        GameEvents::OnCustomerLevelUpped.Subscribe(this, &FirebaseManager::CustomerLevelUpped);
        GameEvents::OnRoomThemePurchased.Subscribe(this, &FirebaseManager::RoomThemePurchased);
        GameEvents::OnRoomDecorationPurchased.Subscribe(this, &FirebaseManager::RoomDecorationPurchased);
        GameEvents::OnRoomCharacterPurchased.Subscribe(this, &FirebaseManager::RoomCharacterPurchased);
        GameEvents::OnTreasureBoxOpend.Subscribe(this, &FirebaseManager::TreasureBoxOpend);
        GameEvents::OnShopItemPurchased.Subscribe(this, &FirebaseManager::ShopItemPurchased);
        GameEvents::OnSkinPurchased.Subscribe(this, &FirebaseManager::SkinPurchased);
    } else {
        GameEvents::OnAdShown.Unsubscribe(this, &FirebaseManager::AdShown);
        GameEvents::OnBlockAdded.Unsubscribe(this, &FirebaseManager::BlockAdded);
        GameEvents::OnStationStarted.Unsubscribe(this, &FirebaseManager::StationStarted);
        GameEvents::OnStationEnded.Unsubscribe(this, &FirebaseManager::StationEnded);
        GameEvents::OnTutorialCompleted.Unsubscribe(this, &FirebaseManager::TutorialCompleted);
        GameEvents::OnCustomerLevelUpped.Unsubscribe(this, &FirebaseManager::CustomerLevelUpped);
        GameEvents::OnRoomThemePurchased.Unsubscribe(this, &FirebaseManager::RoomThemePurchased);
        GameEvents::OnRoomDecorationPurchased.Unsubscribe(this, &FirebaseManager::RoomDecorationPurchased);
        GameEvents::OnRoomCharacterPurchased.Unsubscribe(this, &FirebaseManager::RoomCharacterPurchased);
        GameEvents::OnTreasureBoxOpend.Unsubscribe(this, &FirebaseManager::TreasureBoxOpend);
        GameEvents::OnShopItemPurchased.Unsubscribe(this, &FirebaseManager::ShopItemPurchased);
        GameEvents::OnSkinPurchased.Unsubscribe(this, &FirebaseManager::SkinPurchased);
    }
}

void FirebaseManager::LogEventUniqueWithEventId(const std::string& eventId) {
    if (eventId.empty()) return;
    // The prefix keeps these marks apart from other preferences: "intro" is stored as "fb_intro".
    const std::string key = "fb_" + eventId;
    if (Prefs::GetInt(key) != 0) return;
    Service().LogEvent(eventId);
    // Marked after logging, so that an interruption between the two repeats the event rather than
    // losing it.
    Prefs::SetInt(key, 1);
}

// Unlike the unique variant this keeps no mark, so each call with a non-empty id adds a line.
void FirebaseManager::LogEventWithEventId(const std::string& eventId) {
    if (eventId.empty()) return;
    Log::Info("eventId : {}", eventId);
    Service().LogEvent(eventId);
}

void FirebaseManager::LogEventWithParam(const std::string& name, const std::string& paramName,
                                        const std::string& paramValue) {
    Service().LogEvent(name, {{paramName, paramValue}});
}

void FirebaseManager::LogEventWithParam(const std::string& name, const std::string& paramName, int paramValue) {
    // Widened to the variant's whole-number type, so the log shows a bare number where the text
    // overload gives a quoted one.
    Service().LogEvent(name, {{paramName, static_cast<long long>(paramValue)}});
}

void FirebaseManager::LogEventWithParams(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Service().LogEvent(name, parameters);
}

// The strings in these handlers are the names that stand in the log; changing one sets new lines
// apart from those already written.
void FirebaseManager::AdShown(const std::string& tag) {
    LogEventWithParam("app_ad_show", "tag", tag);
}

void FirebaseManager::BlockAdded(int blockId) {
    // Block 12 is logged as "params":{"block_id":12}.
    LogEventWithParam("block_add", "block_id", blockId);
}

void FirebaseManager::StationStarted(int stationId) {
    LogEventWithParam("station_start", "station_id", stationId);
}

void FirebaseManager::StationEnded(int stationId) {
    LogEventWithParam("station_end", "station_id", stationId);
}

void FirebaseManager::TutorialCompleted(int tutorialId) {
    LogEventWithParam("tutorial_complete", "tutorial_id", tutorialId);
}

void FirebaseManager::CustomerLevelUpped(int customerId, int level) {
    // Both numbers share one line, in this order: customer 4 at level 2 gives
    // {"customer_id":4,"level":2}.
    LogEventWithParams("customer_level_up",
                       {{"customer_id", static_cast<long long>(customerId)}, {"level", static_cast<long long>(level)}});
}

void FirebaseManager::RoomThemePurchased(int roomThemeId) {
    LogEventWithParam("room_theme_purchase", "room_theme_id", roomThemeId);
}

void FirebaseManager::RoomDecorationPurchased(int roomDecorationId) {
    LogEventWithParam("room_decoration_purchase", "room_decoration_id", roomDecorationId);
}

void FirebaseManager::RoomCharacterPurchased(int roomCharacterId) {
    LogEventWithParam("room_character_purchase", "room_character_id", roomCharacterId);
}

void FirebaseManager::TreasureBoxOpend(int type) {
    // All boxes share one event name and are told apart by the number alone.
    LogEventWithParam("treasure_box_open", "type", type);
}

void FirebaseManager::ShopItemPurchased(int shopItemId) {
    LogEventWithParam("shop_item_purchase", "shop_item_id", shopItemId);
}

void FirebaseManager::SkinPurchased(int skinId) {
    LogEventWithParam("skin_purchase", "skin_id", skinId);
}
