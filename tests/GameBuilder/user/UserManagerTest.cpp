/*
 * Checks how the player's progress is loaded, saved and exchanged with the cloud, as two JSON
 * texts in Prefs: "s" for the single records and "sl" for the lists. A test plants raw texts, runs
 * Init or LoadData, and compares the records in memory, the texts left in the store and the
 * outcome told by HowLoaded. The two texts stand or fall together: if one cannot be read, the
 * other is not used either. LoadData leaves "s" as it found it, whereas Init also writes the
 * completed documents back.
 */
#include "GameBuilder/user/UserManager.h"

#include "GameBuilder/user/UserFixture.h"
#include "core/events/GameEvents.h"
#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/base/TempFolder.h"
#include "engine/text/Localization.h"

namespace {

using UserManagerTest = UserFixture;
using Opening = Prefs::Opening;

// Compared as exact text, so adding, renaming or reordering a list in the saved format means
// changing this string too.
const std::string emptyLists =
    R"({"currencies":[],"resources":[],"blocks":[],"openAreas":[],"hairs":[],"hairProduces":[],"rooms":[],)"
    R"("roomThemes":[],"roomCharacters":[],"roomDecorations":[],"quests":[],"bgms":[],"shopItems":[],"skins":[],)"
    R"("npcSkins":[],"collections":[],"customers":[],"notices":[],"eventNotices":[]})";

TEST_F(UserManagerTest, AFirstStartSavesNothingBeforeInitAndThenBothDocuments) {
    User().SaveData();
    User().CompleteTutorial(3);
    EXPECT_FALSE(Prefs::Has("s"));
    EXPECT_FALSE(Prefs::Has("sl"));

    User().Init();
    EXPECT_EQ(User().AccessDate(), TimeManager::Now().Date().ToString());
    EXPECT_EQ(User().s.setting.language, Localization::CurrentLanguage());
    EXPECT_EQ(Stored("sl"), emptyLists);
    // Tutorial 3 was cleared before Init and could not be stored then. It stayed in memory, and
    // the load from an empty store did not wipe it, so the first real save carries it.
    EXPECT_NE(Stored("s").find(R"("tutorial":{"clearIds":[3]})"), std::string::npos);
    EXPECT_EQ(User().HowLoaded(), Opening::Sound);
}

TEST_F(UserManagerTest, TheSavedProgressIsReadAndCompleted) {
    // Covers what a load has to tolerate: missing members, null where a record or list belongs,
    // and the unknown member "extra".
    Store(R"({"accessDate":"2026-01-02 00:00:00","monopoly":{"life":4},"music":null,"extra":[1,{"x":null}]})",
          R"({"blocks":[{"blockId":5,"amount":1},null],"customers":[{"customerId":1,"endTime":null}],)"
          R"("currencies":[{"currencyId":1,"amount":null}],"quests":[{"questId":2,"objective":null}],)"
          R"("rooms":[{"roomId":3,"roomCharacterIds":null}],"roomCharacters":[{"roomCharacterId":4,"level":0}]})");
    User().Init();
    EXPECT_EQ(User().AccessDate(), "2026-01-02 00:00:00");
    EXPECT_EQ(User().s.monopoly.life, 4);
    // The null element is dropped, so a list of two gives one record.
    ASSERT_EQ(User().sl.blocks.size(), 1u);
    // A missing level becomes 1. An explicit 0 would make a block unreadable, although the room
    // character above may have it.
    EXPECT_EQ(User().sl.blocks[0]->level, 1);
    EXPECT_EQ(User().sl.currencies[0]->amount, "0");
    EXPECT_EQ(User().sl.quests[0]->objective.progress, 0);
    EXPECT_TRUE(User().sl.rooms[0]->roomCharacterIds.empty());
    // Init has written the completed record back: absent numbers appear as 0, while a null end
    // time stays null and does not turn into an empty string.
    EXPECT_NE(Stored("sl").find(R"({"customerId":1,"exp":0,"state":0,"endTime":null})"), std::string::npos);
    EXPECT_EQ(User().HowLoaded(), Opening::Sound);
}

TEST_F(UserManagerTest, SingleRecordsWithoutListsStartWithEveryListEmpty) {
    for (const char* lists : {"", "null", "{}"}) {
        Store(R"({"tutorial":{"clearIds":[1,2]}})", lists);
        User().Init();
        EXPECT_EQ(User().HowLoaded(), Opening::Sound) << lists;
        EXPECT_EQ(User().s.tutorial.clearIds, (std::vector{1, 2})) << lists;
        EXPECT_EQ(Stored("sl"), emptyLists) << lists;
    }
    // A missing "sl" is as sound as an empty one. The reverse, lists without "s", counts as
    // damage.
    Prefs::Delete("sl");
    User().LoadData();
    EXPECT_EQ(User().HowLoaded(), Opening::Sound);
    Store("null", emptyLists);
    User().LoadData();
    EXPECT_EQ(User().HowLoaded(), Opening::Sound);
    EXPECT_TRUE(User().s.tutorial.clearIds.empty());
}

TEST_F(UserManagerTest, TheSavedLanguageIsApplied) {
    const std::vector<std::string> languages = Localization::Languages();
    ASSERT_GE(languages.size(), 2u);
    // Picks a language other than the current one, since otherwise the check after Init would pass
    // even if nothing were applied.
    const std::string other = languages[0] == Localization::CurrentLanguage() ? languages[1] : languages[0];
    Prefs::SetString("s", fmt::format(R"({{"setting":{{"language":"{}"}}}})", other));
    User().Init();
    EXPECT_EQ(Localization::CurrentLanguage(), other);
    Localization::Reset();
}

// Each of these makes a document unreadable; the other document is good.
const std::pair<std::string_view, std::string_view> unreadable[] = {
    {"s", R"({"tutorial":{"clearIds":[1,2)"},
    {"s", R"(5)"},
    {"s", R"({"appFirstStart":true})"},
    {"s", R"({"totalOfflineRewardTime":1e12})"},
    {"s", R"({"monopoly":{"life":-2147483649}})"},
    {"s", R"({"setting":{"language":"\ud800"}})"},
    {"s", "{\"setting\":{\"language\":\"\xc3\x28\"}}"},
    {"s", R"({"station":[]})"},
    {"sl", R"({"blocks":{"blockId":1}})"},
    {"sl", R"({"currencies":[{"currencyId":1,"amount":"-5"}]})"},
    {"sl", R"({"currencies":[{"currencyId":1,"amount":"1e3"}]})"},
    {"sl", R"({"currencies":[{"currencyId":1,"amount":12}]})"},
    {"sl", R"({"hairProduces":[{"hairId":1,"sellPrice":" 7"}]})"},
    {"sl", R"({"blocks":[{"blockId":1,"level":0}]})"},
    {"sl", R"({"hairs":[{"hairId":1,"level":-3}]})"},
    {"sl", R"({"hairs":[{"hairId":1,"level":10001}]})"},
    {"sl", R"({"roomCharacters":[{"roomCharacterId":1,"level":10001}]})"},
    {"sl", R"({"quests":[{"questId":1,"level":2147483647}]})"},
    {"sl", R"({"rooms":[{"roomId":1,"roomCharacterIds":[1,"2"]}]})"},
    {"sl", R"({"quests":[{"questId":1,"objective":[]}]})"},
};

// The rows cover broken JSON, wrong types, a lone surrogate, malformed UTF-8 and numbers out of
// range. For instance, -2147483649 is one below the smallest 32-bit integer.
TEST_F(UserManagerTest, AnUnreadableDocumentIsKeptAsideAndWithoutACopyTheGameStartsAfresh) {
    for (const auto& [key, text] : unreadable) {
        // Also removes the copies set aside by the previous row; otherwise the next ones would be
        // numbered 2 and the checks for "damaged-1" would read old text.
        Prefs::DeleteAll();
        Store(R"({"tutorial":{"clearIds":[9]}})", R"({"skins":[{"skinId":1,"amount":1}]})");
        Prefs::SetString(key, std::string(text));
        // Taken after the bad text has replaced one of the two, because both the bad and the good
        // document must turn up among the copies.
        const std::string s = Stored("s"), sl = Stored("sl");
        User().LoadData();
        EXPECT_EQ(User().HowLoaded(), Opening::StartedAfresh) << text;
        EXPECT_TRUE(User().s.tutorial.clearIds.empty()) << text;
        EXPECT_TRUE(User().sl.skins.empty()) << text;
        EXPECT_EQ(Stored("s.damaged-1"), s) << text;
        EXPECT_EQ(Stored("sl.damaged-1"), sl) << text;
        EXPECT_EQ(Stored("s"), s) << "nothing is written by the load";
    }
}

TEST_F(UserManagerTest, ThePlayerIsToldInEveryLanguage) {
    User().Init();
    EXPECT_EQ(User().LoadNotice(), "");
    Prefs::SetString("s", "[");
    User().LoadData();
    EXPECT_EQ(User().LoadNotice(), "SaveStartedAfreshMsg");
    for (const std::string& language : Localization::Languages()) {
        for (const std::string_view term : {"SaveRestoredMsg", "SaveStartedAfreshMsg"}) {
            // A term that comes back unchanged is taken to have no translation in that language.
            EXPECT_NE(Localization::TranslateInto(language, term), term) << language;
        }
    }
}

TEST_F(UserManagerTest, AListDocumentWithoutItsSingleRecordsIsKeptAsideToo) {
    Prefs::SetString("sl", R"({"skins":[{"skinId":1,"amount":1}]})");
    User().Init();
    EXPECT_EQ(User().HowLoaded(), Opening::StartedAfresh);
    EXPECT_EQ(Stored("sl.damaged-1"), R"({"skins":[{"skinId":1,"amount":1}]})");
    // Init saves after the load, so the old lists are now found only in the copy set aside.
    EXPECT_EQ(Stored("sl"), emptyLists);
}

TEST_F(UserManagerTest, ADamagedDocumentGivesWayToTheLastGoodCopy) {
    TempFolder folder;
    // The good copy is made by a write to disk, so the store in memory will not do here.
    Prefs::Open(folder.Path());
    User().Init();
    User().CompleteTutorial(5);
    Prefs::Flush();  // The good copy is taken with this write.

    // Saved after the flush and therefore not part of the good copy: the restore goes back to
    // tutorial 5 alone.
    User().CompleteTutorial(6);
    Prefs::SetString("sl", R"({"blocks":[{"blockId":1,"level":0}]})");
    // Stores a number where a text belongs. It is set aside with its type, which is why GetInt
    // reads it back below.
    Prefs::SetInt("s", 4);
    User().Init();
    EXPECT_EQ(User().HowLoaded(), Opening::RestoredFromCopy);
    EXPECT_EQ(User().LoadNotice(), "SaveRestoredMsg");
    EXPECT_EQ(User().s.tutorial.clearIds, (std::vector{5}));
    EXPECT_EQ(Prefs::GetInt("s.damaged-1"), 4);
    EXPECT_EQ(Stored("sl.damaged-1"), R"({"blocks":[{"blockId":1,"level":0}]})");

    // A second damage takes the next free number, and the good copy can still be used after one
    // restore.
    Prefs::SetString("s", "{");
    User().LoadData();
    EXPECT_EQ(User().s.tutorial.clearIds, (std::vector{5}));
    EXPECT_EQ(Stored("s.damaged-2"), "{");
    // The store has to let go of its files before TempFolder goes out of scope.
    Prefs::Close();
}

TEST_F(UserManagerTest, APauseAndAQuitSaveWhatRidesOnTheNextSave) {
    User().Init();
    User().AddResource(7, 3);
    // AddResource changes only the record in memory. The pause below is what writes it, and
    // quitting does the same for the fourth unit.
    EXPECT_EQ(Stored("sl"), emptyLists);
    Engine::SetPaused(true);
    EXPECT_NE(Stored("sl").find(R"("resources":[{"itemId":7,"amount":3}])"), std::string::npos);
    Engine::SetPaused(false);

    User().AddResource(7, 1);
    Engine::Quit();
    EXPECT_NE(Stored("sl").find(R"("resources":[{"itemId":7,"amount":4}])"), std::string::npos);
}

TEST_F(UserManagerTest, TheCloudCopyNestsBothDocumentsAndReadsBackUnchanged) {
    User().Init();
    User().CompleteTutorial(3);
    User().StartCustomer(8, "638000000000000000");
    const std::string cloud = User().GetCloudData();
    // Both stored texts are embedded as they are, as JSON objects and not as quoted strings.
    EXPECT_EQ(cloud, R"({"s":)" + Stored("s") + R"(,"sl":)" + Stored("sl") + "}");
    EXPECT_NE(cloud.find(R"("sl":{"currencies":[])"), std::string::npos);

    // Makes the present progress differ from the cloud text, so that SetCloudData has something to
    // replace.
    User().CompleteTutorial(4);
    EXPECT_TRUE(User().SetCloudData(cloud));
    EXPECT_EQ(User().GetCloudData(), cloud);
    EXPECT_EQ(R"({"s":)" + Stored("s") + R"(,"sl":)" + Stored("sl") + "}", cloud);
}

TEST_F(UserManagerTest, ACloudTextThatIsNoSavedGameChangesNothing) {
    User().Init();
    User().CompleteTutorial(3);
    const std::string before = User().GetCloudData(), s = Stored("s"), sl = Stored("sl");
    // Two nulls are refused here, though a stored "s" of null loads as sound. In the last text "s"
    // is good and only "sl" is bad, which shows that nothing is taken over by halves.
    for (const std::string_view text :
         {"", "not json", "[]", "{}", R"({"s":null,"sl":null})", R"({"other":{}})",
          R"({"s":{"tutorial":{"clearIds":"1"}}})", R"({"s":{},"sl":{"blocks":[{"blockId":1,"level":0}]}})"}) {
        EXPECT_FALSE(User().SetCloudData(text)) << text;
        EXPECT_EQ(User().GetCloudData(), before) << text;
        EXPECT_EQ(Stored("s"), s) << text;
        EXPECT_EQ(Stored("sl"), sl) << text;
    }
}

TEST_F(UserManagerTest, ACloudCopyWithOneDocumentTakesTheOtherAsNew) {
    User().Init();
    // This resource would survive if the cloud text were merged into the present progress instead
    // of replacing it.
    User().AddResource(1, 1);
    EXPECT_TRUE(User().SetCloudData(R"({"s":{"tutorial":{"clearIds":[2]}}})"));
    EXPECT_EQ(User().s.tutorial.clearIds, (std::vector{2}));
    EXPECT_TRUE(User().sl.resources.empty());
    EXPECT_FALSE(User().AccessDate().empty());
    EXPECT_EQ(Stored("sl"), emptyLists);
}

}  // namespace
