/*
 * Registers a test's definitions as content, then builds the managers and waits for the database
 * to load before it binds the player's progress.
 */
#include "support/DatabaseFixture.h"

#include <fmt/format.h>

DatabaseFixture::DatabaseFixture(Definitions definitions) {
    for (const auto& [name, text] : definitions) AddContent(fmt::format("Database/{}.json", name), text);
}

void DatabaseFixture::LoadDatabase(std::string_view managers) {
    // Doubled braces are literal ones to fmt. Extra managers are joined with a comma, so they must
    // not start with one.
    Spawn(fmt::format(R"({{"children": [
        {{"name": "Values", "CustomValueManager": {{"template": "Database/Templates/amount-units"}}}},
        {{"name": "User", "UserManager": {{}}}},
        {{"name": "Data", "GameDatabase": {{}}}}{}]}})",
                      managers.empty() ? "" : ", " + std::string(managers)));
    bool loaded = false;
    // Once set, the flag stays set, whatever later calls report.
    Database().Init([&loaded](bool completed, const std::string&) { loaded = loaded || completed; });
    for (int frame = 0; frame < 60 && !loaded; ++frame) Frames(1);
    ASSERT_TRUE(loaded);
    User().Init();
    Database().InitUserData();
}
