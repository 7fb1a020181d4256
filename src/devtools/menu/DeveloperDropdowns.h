#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Dropdown;
class GameRewardTable;

// A dropdown of a developer popup: its first option, "선택" (select), does nothing; option i acts on row i - 1 of a
// table. It fills and binds the dropdown on its own object as it starts.
class Developer_Dropdown : public Component {
public:
    static void Describe(Schema<Developer_Dropdown>& schema);
    static constexpr const char* selectOption = "선택";

    virtual std::vector<std::string> Options() const = 0;
    // The chosen option's position; 0 is the select option.
    virtual void ValueChanged(int index) = 0;

protected:
    void OnStart() override;

    Handle<Dropdown> dropdown;
};

// Grants a row of its reward table; nothing is reloaded.
class Developer_Dropdown_AddItem final : public Developer_Dropdown {
public:
    static void Describe(Schema<Developer_Dropdown_AddItem>& schema);
    std::vector<std::string> Options() const override;
    void ValueChanged(int index) override;

private:
    GameRewardTable* rewardTable = nullptr;
};

// Makes a block not built again, keeping its level, and starts again from the logo.
class Developer_Dropdown_RemoveBlock final : public Developer_Dropdown {
public:
    static void Describe(Schema<Developer_Dropdown_RemoveBlock>& schema);
    std::vector<std::string> Options() const override;
    void ValueChanged(int index) override;
};

// Locks a district again and starts again from the logo.
class Developer_Dropdown_RemoveOpenArea final : public Developer_Dropdown {
public:
    static void Describe(Schema<Developer_Dropdown_RemoveOpenArea>& schema);
    std::vector<std::string> Options() const override;
    void ValueChanged(int index) override;
};

// Takes a character out of every room and out of the player's hands, and starts again from the logo.
class Developer_Dropdown_RemoveRoomCharacter final : public Developer_Dropdown {
public:
    static void Describe(Schema<Developer_Dropdown_RemoveRoomCharacter>& schema);
    std::vector<std::string> Options() const override;
    void ValueChanged(int index) override;
};
