#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/user/UserManager.h"
#include "support/EngineTest.h"

// The shipped content database with definitions of a test's own, loaded and bound to a new game.
class DatabaseFixture : public EngineTest {
protected:
    // Files under Database/, named without ".json", and their texts.
    using Definitions = std::span<const std::pair<const char*, const char*>>;

    explicit DatabaseFixture(Definitions definitions);

    // Makes the unit texts, the progress, the database and any `managers` (more objects, as JSON), loads the database,
    // begins the progress and binds the two.
    void LoadDatabase(std::string_view managers = "");

    static UserManager& User() { return *UserManager::Instance; }
    static GameDatabase& Database() { return *GameDatabase::Instance; }
    // The player's coins.
    static std::string Coins() { return User().GetCurrency(1).amount; }
};
