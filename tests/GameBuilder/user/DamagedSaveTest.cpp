/*
 * Feeds the save loader and the cloud import with a large set of damaged documents derived from
 * one good progress. SetUp builds and stores that progress and keeps its texts; Mutants then
 * varies them, and the tests put every variant through LoadData or SetCloudData. Two outcomes are
 * allowed: the variant is accepted and reads back unchanged, or the good progress is there again
 * in full.
 */
#include "GameBuilder/user/UserFixture.h"
#include "engine/base/Random.h"
#include "engine/base/TempFolder.h"

namespace {

// Saves of every shape a damaged file or a hostile cloud copy can take, from one good progress.
class DamagedSaveTest : public UserFixture {
protected:
    void SetUp() override {
        Prefs::Open(folder.Path());
        User().Init();
        UserManager::S& s = User().s;
        UserManager::SL& sl = User().sl;
        // The records are filled so that damage has something to hit: nested lists, a number
        // beyond 64 bits, an empty-list neighbour, quotes inside a string and letters outside
        // ASCII.
        s.monopoly.completeRewardIndexes = {0, 2};
        s.station.endTime = "5248799998420000000";
        sl.currencies.push_back(std::make_shared<CurrencyEntry>(CurrencyEntry{1, "123456789012345678901234567890"}));
        sl.blocks.push_back(std::make_shared<BlockEntry>(BlockEntry{10, 37, 1}));
        sl.hairProduces.push_back(std::make_shared<HairProduceEntry>(HairProduceEntry{30, 1, "7382", true}));
        sl.rooms.push_back(std::make_shared<RoomEntry>(RoomEntry{40, 41, {42, 43}}));
        sl.quests.push_back(std::make_shared<QuestEntry>(QuestEntry{60, 0, 3, {0, 1, 2}, {61, 0, 18}}));
        sl.customers.push_back(std::make_shared<CustomerEntry>(CustomerEntry{120, 50, 1, "양 \"wool\""}));
        User().SaveData();
        Prefs::Flush();
        // Taken after the save and the flush, so that these three texts describe the same stored
        // state.
        good = User().GetCloudData();
        goodS = Prefs::GetString("s");
        goodSL = Prefs::GetString("sl");
    }

    // GoogleTest calls this before the fixture's members are destroyed, so the store is closed
    // while its folder still exists.
    void TearDown() override { Prefs::Close(); }

    // Variations of a text: cut short, values swapped for others, bytes that are not UTF-8, deep nesting and noise.
    static std::vector<std::string> Mutants(const std::string& text) {
        std::vector<std::string> mutants;
        // Cuts at 0, 9, 18 and so on, beginning with the empty text.
        for (std::size_t length = 0; length < text.size(); length += 9) mutants.push_back(text.substr(0, length));
        const std::string replacements[] = {"99999999999999999999999",
                                            "-1",
                                            "-2147483649",
                                            "1e400",
                                            "-0.5",
                                            "\"7\"",
                                            "null",
                                            "[]",
                                            "{}",
                                            "true",
                                            "\"\xff\xfe\"",
                                            "\"\xed\xa0\x80\"",
                                            "\"\\ud800\"",
                                            std::string(5000, '[') + std::string(5000, ']'),
                                            "{\"a\":" + std::string(3000, '[') + "1" + std::string(3000, ']') + "}"};
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] != ':') continue;
            std::size_t end = at + 1;
            // A quoted value is skipped up to the next quote, so commas and braces inside it do
            // not end it. With "level":37, the scan stops at the comma and yields "level":-1, and
            // so on. A list is replaced only up to its first delimiter, which leaves a malformed
            // rest on purpose of variety.
            if (text[end] == '"') end = text.find('"', end + 1) + 1;
            while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != ']' && text[end] != '"') {
                ++end;
            }
            for (const std::string& value : replacements) {
                mutants.push_back(text.substr(0, at + 1) + value + text.substr(end));
            }
        }
        // The fixed seed gives the same noise in every run, so a failing mutant can be reproduced.
        RandomStream noise(7);
        for (int i = 0; i < 200; ++i) {
            std::string mutant = text;
            // The upper bound is exclusive: one to three bytes are overwritten, each with a value
            // from 0 to 255. The text must not be empty, as a position is drawn from its size.
            for (int flips = noise.Range(1, 4); flips > 0; --flips) {
                mutant[noise.Range(0, static_cast<int>(mutant.size()))] = static_cast<char>(noise.Range(0, 256));
            }
            mutants.push_back(std::move(mutant));
        }
        return mutants;
    }

    // A document that was taken must read back as itself.
    void ExpectStable() {
        const std::string taken = User().GetCloudData();
        // Loading replaces the progress in memory with the stored one, so the document has to be
        // stored before this is called.
        User().LoadData();
        EXPECT_EQ(User().GetCloudData(), taken);
    }

    TempFolder folder;
    std::string good, goodS, goodSL;
};

TEST_F(DamagedSaveTest, TheLoaderTakesWhatIsSoundAndOtherwiseRestoresTheLastGoodCopy) {
    // One half is damaged at a time while the other stays good; a restore must still bring back
    // both, so that they match each other.
    for (const bool damageLists : {false, true}) {
        for (const std::string& mutant : Mutants(damageLists ? goodSL : goodS)) {
            Prefs::SetString("s", damageLists ? goodS : mutant);
            Prefs::SetString("sl", damageLists ? mutant : goodSL);
            User().LoadData();
            if (User().HowLoaded() == Prefs::Opening::Sound) {
                // An accepted mutant is saved here, yet later damaged ones must still restore the
                // original progress. The copy must therefore not be replaced by this save.
                User().SaveData();
                ExpectStable();
            } else {
                ASSERT_EQ(User().HowLoaded(), Prefs::Opening::RestoredFromCopy) << mutant;
                ASSERT_EQ(User().GetCloudData(), good) << mutant;
            }
        }
    }
    TakeErrors();
}

TEST_F(DamagedSaveTest, ACloudCopyIsTakenWholeOrNotAtAllAndTheEarlierProgressComesBack) {
    for (const std::string& mutant : Mutants(good)) {
        if (User().SetCloudData(mutant)) {
            ExpectStable();
            // Puts the good progress back, so the checks below hold on both paths and the next
            // mutant starts from the same state.
            ASSERT_TRUE(User().SetCloudData(good));
        }
        ASSERT_EQ(User().GetCloudData(), good) << mutant;
        // A refused document must leave the stored texts untouched as well, not just the progress
        // in memory.
        ASSERT_EQ(Prefs::GetString("s"), goodS);
        ASSERT_EQ(Prefs::GetString("sl"), goodSL);
    }
}

}  // namespace
