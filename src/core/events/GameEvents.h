/*
 * Lets parts of the game announce things to each other without including one another. A caller
 * uses the static function, which hands its arguments unchanged to the event beside it, and
 * listeners subscribe to that event directly. The events are inline statics, so the whole program
 * shares one of each and no source file has to define them. Nothing is checked or stored on the
 * way, so ids and states mean what the raiser and its listeners agree on.
 */
#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "engine/base/Event.h"

// A forward declaration is enough, as only a pointer passes through here. Listeners that look
// inside the item include its header themselves.
class RoomEntity;

// Game-wide news, for listeners that need not know who brings it. Each event is followed by the call that raises it.
class GameEvents {
public:
    // The tag goes by reference, so a listener that needs it after the call keeps its own copy.
    static inline Event<const std::string&> OnAdShown;
    static void AdShow(const std::string& tag) { OnAdShown.Raise(tag); }

    // Like the other ids here it is a plain int, so the compiler will not notice an id of the
    // wrong kind.
    static inline Event<int> OnBlockAdded;
    static void BlockAdd(int blockId) { OnBlockAdded.Raise(blockId); }

    static inline Event<> OnFlyingTobboRewarded;
    static void FlyingTobboRewarded() { OnFlyingTobboRewarded.Raise(); }

    static inline Event<RoomEntity*> OnRoomItemSpawned;
    static void RoomItemSpawned(RoomEntity* roomItem) { OnRoomItemSpawned.Raise(roomItem); }

    static inline Event<int> OnRoomCharacterPurchased;
    static void RoomCharacterPurchase(int roomCharacterId) { OnRoomCharacterPurchased.Raise(roomCharacterId); }

    static inline Event<int> OnRoomDecorationPurchased;
    static void RoomDecorationPurchase(int roomDecorationId) { OnRoomDecorationPurchased.Raise(roomDecorationId); }

    static inline Event<int> OnRoomThemePurchased;
    static void RoomThemePurchase(int roomThemeId) { OnRoomThemePurchased.Raise(roomThemeId); }

    static inline Event<> OnOverlayMenuClicked;
    static void OverlayMenuClicked() { OnOverlayMenuClicked.Raise(); }

    static inline Event<int> OnStationStarted;
    static void StationStart(int stationId) { OnStationStarted.Raise(stationId); }

    static inline Event<int> OnStationEnded;
    static void StationEnd(int stationId) { OnStationEnded.Raise(stationId); }

    // The time left comes first, then the progress. Neither says which station it is about.
    static inline Event<TimeSpan, float> OnStationProgress;
    static void StationProgress(TimeSpan remainTime, float progress) { OnStationProgress.Raise(remainTime, progress); }

    // Unlike the start and the end this carries no id, so a listener that needs the station must
    // learn it elsewhere.
    static inline Event<> OnStationCompleted;
    static void StationCompleted() { OnStationCompleted.Raise(); }

    static inline Event<int> OnStationStateChanged;
    static void StationStateChanged(int state) { OnStationStateChanged.Raise(state); }

    static inline Event<int> OnStationSelected;
    static void StationSelected(int stationId) { OnStationSelected.Raise(stationId); }

    static inline Event<int> OnTutorialCompleted;
    static void TutorialCompleted(int tutorialId) { OnTutorialCompleted.Raise(tutorialId); }

    static inline Event<> OnShopRefreshed;
    static void ShopRefresh() { OnShopRefreshed.Raise(); }

    static inline Event<int> OnShopItemPurchased;
    static void ShopItemPurchase(int shopItemId) { OnShopItemPurchased.Raise(shopItemId); }

    static inline Event<int> OnCustomerStepDirectChanged;
    static void CustomerStepDirectChange(int direct) { OnCustomerStepDirectChanged.Raise(direct); }

    // Customer first, then level. Both are ints, so swapped arguments would compile:
    // CustomerLevelUp(7, 3) means customer 7 at level 3.
    static inline Event<int, int> OnCustomerLevelUpped;
    static void CustomerLevelUp(int customerId, int level) { OnCustomerLevelUpped.Raise(customerId, level); }

    static inline Event<> OnNoticeReaded;
    static void NoticeRead() { OnNoticeReaded.Raise(); }

    // IntroController listens to this from its OnStart to its OnDestroy.
    static inline Event<> OnEventNoticeClosed;
    static void EventNoticeClose() { OnEventNoticeClosed.Raise(); }

    static inline Event<int> OnTreasureBoxOpend;
    static void TreasureBoxOpen(int type) { OnTreasureBoxOpend.Raise(type); }

    static inline Event<int> OnSkinPurchased;
    static void SkinPurchase(int skinId) { OnSkinPurchased.Raise(skinId); }
};
