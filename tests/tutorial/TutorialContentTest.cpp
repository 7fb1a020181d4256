/*
 * Checks that loading all content reports wrong tutorial ids and badly ordered guides in words
 * that lead to the fault. Each test writes its own files over the shipped content with AddContent,
 * then searches the messages returned by Assets::LoadAll. Contains asks for one matching message
 * and ignores the others. An error that also reached the log would fail the test in the fixture's
 * destructor, as no test here takes errors.
 */
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Each case adds to the shipped content one file that names a tutorial id no step has, or repeats a step's id.
struct BadIds {
    const char* name;
    // The path within the content folder. Cases can share a path such as Scenes/Lost.json, because
    // each test has a temporary folder of its own.
    const char* file;
    const char* text;
    // A part of the expected message, not the whole of it.
    const char* error;
};

// GoogleTest finds this when it prints a parameter; without it a failing case would show as raw
// bytes. The suite below has no name generator, so its tests are numbered and the name appears
// only here.
void PrintTo(const BadIds& bad, std::ostream* out) {
    *out << bad.name;
}

class TutorialContentTest : public EngineTest, public testing::WithParamInterface<BadIds> {};

TEST_P(TutorialContentTest, NamesTheFileAndTheId) {
    AddContent(GetParam().file, GetParam().text);
    EXPECT_THAT(Assets::LoadAll(), Contains(HasSubstr(GetParam().error)));
}

// The ids 42 to 46 must stay unused by the steps of the shipped scenes, or their cases lose the
// error they expect. A different id in each ties the message to its own field. In
// PointerOfSeveral, 1 is a real step and only 43 is at fault; in FirstWigInAGroup, step 3 exists
// but is refused for what it waits for.
INSTANTIATE_TEST_SUITE_P(
    Ids, TutorialContentTest,
    testing::Values(
        BadIds{"Pointer", "Templates/Lost.json",
               R"({ "children": [ { "name": "Hand" } ], "TutorialArrowTrigger": { "id": 42, "effetRoot": "Hand" } })",
               "Lost.json: Lost: a pointer's id: no step of a scene has the tutorial id 42"},
        BadIds{
            "PointerOfSeveral", "Templates/Lost.json",
            R"({ "children": [ { "name": "Hand" } ], "TutorialMultipleTrigger": { "root": "Hand", "ids": [1, 43] } })",
            "Lost.json: Lost: a pointer's ids: no step of a scene has the tutorial id 43"},
        BadIds{"Production", "Database/Productions/lost.json",
               R"({ "class": "GameProduction", "ID": 90, "ProductionTime": 5, "UseTutorial": true, "TutorialId": 44 })",
               "lost.json: TutorialId: no step of a scene has the tutorial id 44"},
        BadIds{"Group", "Scenes/Lost.json",
               R"({ "children": [ { "name": "Step", "BasicTutorial": { "id": 90, "groupIds": [45] } } ] })",
               "Lost.json: Lost/Step: groupIds: no step of a scene has the tutorial id 45"},
        BadIds{
            "Previous", "Scenes/Lost.json",
            R"({ "children": [ { "name": "Step", "BasicTutorial": { "id": 90, "usePrev": true, "prevId": 46 } } ] })",
            "Lost.json: Lost/Step: prevId: no step of a scene has the tutorial id 46"},
        BadIds{"FirstWigInAGroup", "Scenes/Lost.json",
               R"({ "children": [ { "name": "Step", "BasicTutorial": { "id": 90, "groupIds": [3] } } ] })",
               "Lost.json: Lost/Step: groupIds: 3 is a step that waits for a wig"},
        BadIds{"GuideBelowLevelOne", "Templates/Lost.json",
               R"({ "extends": "Templates/UI/Hair/Row", "name": "HairRow", "children": [
                   { "name": "GuidePointer", "GuideUpgradeHairTrigger": { "maxLevel": 0 } } ] })",
               "maxLevel: it must be at least 1"},
        BadIds{"RepeatedStep", "Scenes/Lost.json",
               R"({ "children": [ { "name": "Again", "BasicTutorial": { "id": 1 } } ] })",
               "the step id 1 is also that of"}));

// Without a parameter, so its tests run once and not for each of the bad cases.
class TutorialContentAsShipped : public EngineTest {};

TEST_F(TutorialContentAsShipped, APointerOfAShippedStepPasses) {
    AddContent("Templates/Found.json",
               R"({ "children": [ { "name": "Hand" } ], "TutorialArrowTrigger": { "id": 1, "effetRoot": "Hand" } })");
    // Only messages about a tutorial id count here; an empty list passes.
    for (const std::string& error : Assets::LoadAll()) EXPECT_THAT(error, Not(HasSubstr("tutorial id"))) << error;
}

// A guide's list may name only blocks of the database, and none before a block that must stand first: only the first
// block not owned counts, so the guide would wait for ever.
TEST_F(TutorialContentAsShipped, AGuideNamesOnlyBlocksOfTheDatabaseAndEachAfterWhatItNeeds) {
    // A well-formed block, but it lies under Templates and not in the database, which is the fault
    // that the guide below must be told of.
    AddContent("Templates/Stray.json",
               R"({ "class": "GameBlock", "ID": 990, "BlockCost": { "Currency": "Database/Currencies/coins" } })");
    // Holds two faults at once: the stray block, and the acorn bank listed before the tea garden
    // that it needs.
    AddContent("Templates/Lost.json", R"({ "children": [ { "name": "Arrow" } ], "GuideBlockTrigger": { "root": "Arrow",
        "blocks": [ "Templates/Stray", "Database/Blocks/acorn-bank", "Database/Blocks/tea-garden" ] } })");
    const std::vector<std::string> errors = Assets::LoadAll();
    EXPECT_THAT(errors, Contains(HasSubstr("\"Templates/Stray\" is not a block of the database")));
    EXPECT_THAT(errors, Contains(HasSubstr("\"Database/Blocks/acorn-bank\" can be bought only once "
                                           "\"Database/Blocks/tea-garden\" stands, which comes after it")));
    // The acorn bank's message names the tea garden too, followed by "stands", so the words "can
    // be bought" are needed to tell a complaint about the tea garden itself from that one.
    EXPECT_THAT(errors, Not(Contains(HasSubstr("\"Database/Blocks/tea-garden\" can be bought"))));
}

}  // namespace
