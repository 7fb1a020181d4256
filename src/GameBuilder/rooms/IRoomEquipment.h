#pragma once

class GameRoomCharacter;
class GameRoomDecoration;
class GameRoomTheme;

// What a room's theme, character or decoration asks of the room being shown: to be put in it, and whether it is.
// The town's room manager answers while it exists; without one nothing is equipped.
class IRoomEquipment {
public:
    static IRoomEquipment* Current() { return current; }

    virtual void EquipTheme(GameRoomTheme& theme) = 0;
    virtual void EquipCharacter(GameRoomCharacter& character) = 0;
    virtual void EquipDecoration(GameRoomDecoration& decoration) = 0;
    virtual bool IsEquippedTheme(const GameRoomTheme& theme) const = 0;
    virtual bool IsEquippedCharacter(const GameRoomCharacter& character) const = 0;
    virtual bool IsEquippedDecoration(const GameRoomDecoration& decoration) const = 0;

protected:
    ~IRoomEquipment() = default;
    // By the one that answers, as it comes and as it goes.
    void Answer() { current = this; }
    void StopAnswering() {
        if (current == this) current = nullptr;
    }

private:
    static inline IRoomEquipment* current = nullptr;
};
