#pragma once

#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"

class GameCurrency;
class GameRoomCharacter;
class GameRoomTheme;
class Template;
struct RoomEntry;

// The room inside a block: the themes it can show and the characters who can live in it.
class GameRoom final : public GameBuilderDatabaseEntry {
public:
    struct RoomCharacterData {
        static void Describe(Schema<RoomCharacterData>& schema);

        GameRoomCharacter* RoomCharacter = nullptr;
        GameCurrency* Currency = nullptr;
        std::string Cost;
    };

    struct RoomThemeData {
        static void Describe(Schema<RoomThemeData>& schema);

        GameRoomTheme* RoomTheme = nullptr;
        GameCurrency* Currency = nullptr;
        std::string Cost;
    };

    static void Describe(Schema<GameRoom>& schema);
    void Check(ContentCheck& check) const override;

    const RoomEntry& Entry() const;
    // A block that leads into it lets the player in.
    bool Unlocked() const;
    // Announces that it has just become so.
    void Unlock() const { OnRoomUnlocked.Raise(); }
    // The first of its themes that is owned from the start.
    GameRoomTheme* StartTheme() const;
    // The saved theme, or the start theme where the content no longer has the saved one.
    GameRoomTheme* ShownTheme() const;

    int EquipThemeId() const;
    void EquipTheme(int roomThemeId);
    bool IsEquippedTheme(int roomThemeId) const { return EquipThemeId() == roomThemeId; }
    const std::vector<int>& EquipCharacterIds() const;
    void EquipCharacter(int roomCharacterId);
    bool IsEquippedCharacter(int roomCharacterId) const;

    Event<> OnRoomUnlocked;

    // Forget the saved record.
    void Init() { entry.Forget(); }
    void Reset() { entry.Forget(); }

    Template* RoomPrefab = nullptr;
    std::vector<RoomCharacterData> RoomCharacters;
    std::vector<RoomThemeData> RoomThemes;

private:
    RecordCache<RoomEntry> entry;
};
