#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

class GameBlock;
class GameRoom;
class GameRoomTheme;
class Object;

// A marker on the screen that leads the camera to something out in the town while it is there.
class IActiveNoti {
public:
    // Takes the marker off the screen for good.
    virtual void Remove() = 0;
    // What the marker leads to.
    virtual void AddTarget(Object& target) = 0;

protected:
    virtual ~IActiveNoti() = default;
};

// What the town asks of the screen over it. The interface fills in the hooks when it registers its types; a hook left
// empty asks for nothing, as in a program without an interface.
class TownScreen {
public:
    struct Hooks {
        std::function<void()> allHide;
        std::function<void()> allShow;
        std::function<void(Vec3, int)> itemRootingFromWorld;
        std::function<IActiveNoti*(const std::string&)> addActiveNoti;
        std::function<void(Object&, GameBlock&)> blockCustomerCompleteOverlay;
        std::function<void(GameRoom&)> showRoomTheme;
        std::function<void(GameRoom&)> showRoomCharacter;
        std::function<void(GameRoomTheme&)> showRoomDecoration;
    };
    static inline Hooks hooks;

    // The interface steps aside around a scene in the town (a live build, an area opening, a walk into a room), and
    // comes back after it.
    static void AllHide() { Call(hooks.allHide); }
    static void AllShow() { Call(hooks.allShow); }
    // Icons of the item fly from that place in the town to its counter.
    static void ItemRootingFromWorld(Vec3 worldPosition, int itemId) {
        Call(hooks.itemRootingFromWorld, worldPosition, itemId);
    }
    // A new marker of that key, which the caller removes; null without one.
    static IActiveNoti* AddActiveNoti(const std::string& key) {
        return hooks.addActiveNoti ? hooks.addActiveNoti(key) : nullptr;
    }
    // The mark over a block whose customer is back, made on the block's visual.
    static void BlockCustomerCompleteOverlay(Object& blockVisual, GameBlock& block) {
        Call(hooks.blockCustomerCompleteOverlay, blockVisual, block);
    }
    // The room display's three lists.
    static void ShowRoomTheme(GameRoom& room) { Call(hooks.showRoomTheme, room); }
    static void ShowRoomCharacter(GameRoom& room) { Call(hooks.showRoomCharacter, room); }
    static void ShowRoomDecoration(GameRoomTheme& theme) { Call(hooks.showRoomDecoration, theme); }

private:
    template <class Hook, class... Args>
    static void Call(const Hook& hook, Args&&... args) {
        if (hook) hook(std::forward<Args>(args)...);
    }
};
