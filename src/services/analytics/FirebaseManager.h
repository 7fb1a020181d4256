#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "core/singleton/Singleton.h"
#include "services/analytics/AnalyticsLog.h"

// Reports the player's progress to analytics: twelve game-wide events, and two that go out once per install for the
// intro. Tells the intro when the service is ready.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    static void Describe(Schema<FirebaseManager>& schema);
    ~FirebaseManager() override;

    // The service check has finished, or analytics is off. A check that is still running is waited for, so that a run
    // plays out the same however quick the machine is. Main thread only.
    bool Initialized();

    // Once per install, whatever IsLive says.
    void LogEventUniqueWithEventId(const std::string& eventId);
    void LogEventWithEventId(const std::string& eventId);
    void LogEventWithParam(const std::string& name, const std::string& paramName, const std::string& paramValue);
    void LogEventWithParam(const std::string& name, const std::string& paramName, int paramValue);
    void LogEventWithParams(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    void AdShown(const std::string& tag);
    void BlockAdded(int blockId);
    void StationStarted(int stationId);
    void StationEnded(int stationId);
    void TutorialCompleted(int tutorialId);
    void CustomerLevelUpped(int customerId, int level);
    void RoomThemePurchased(int roomThemeId);
    void RoomDecorationPurchased(int roomDecorationId);
    void RoomCharacterPurchased(int roomCharacterId);
    void TreasureBoxOpend(int type);
    void ShopItemPurchased(int shopItemId);
    void SkinPurchased(int skinId);

    // The messaging side has nothing to do on the desktop.
    void OnTokenReceived(const std::string& /*token*/) {}
    void OnMessageReceived(const std::string& /*message*/) {}

    bool IsLive = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Follow(bool on);
    AnalyticsLog& Service();

    std::unique_ptr<AnalyticsLog> service;
    std::atomic<bool> initialized = false;
    std::atomic<bool> messaging = false;
    std::thread check;
};
