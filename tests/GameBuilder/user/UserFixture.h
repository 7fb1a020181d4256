#pragma once

#include "GameBuilder/user/UserManager.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"

// A user manager on an empty stage, over a store in memory unless the test opens one on disk.
class UserFixture : public EngineTest {
protected:
    UserFixture() { Spawn(R"({"UserManager": {}})"); }

    static UserManager& User() { return *UserManager::Instance; }

    static void Store(std::string_view s, std::string_view sl) {
        Prefs::SetString("s", std::string(s));
        Prefs::SetString("sl", std::string(sl));
    }
    static std::string Stored(std::string_view key) { return Prefs::GetString(key); }
};
