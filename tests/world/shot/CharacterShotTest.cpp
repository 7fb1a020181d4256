/*
 * Drives the close-up that introduces a townsperson through its three stages: Init, then Builded,
 * then Hided. Each stage starts a wait of its own, and the tests look shortly before and after the
 * end of it. The fixture is itself the listener and counts the end calls. The figure's sorting and
 * its sprites are changed for the shot and have to come back as they were.
 */
#include "GameBuilder/people/GameNPC.h"
#include "engine/animation/Animator.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/text/WorldText.h"
#include "support/EngineTest.h"
#include "world/shot/CharacterShot.h"

namespace {

// A townsperson of two sprites, one of them switched off, with the shot cloned under it.
class CharacterShotTest : public EngineTest, public Tracked, public ICharacterShotListener {
protected:
    // The effects come first because the shot switches their speed lines. The person starts on
    // layer Default with order 7, unlike the shot's Top Overlay and 0, so both the change and the
    // return can be seen. The shot is a child of the person, which lets the tests find out whether
    // it has removed itself.
    CharacterShotTest() {
        Spawn(R"({ "name": "Effects", "RenderFeatureManager": { "speedLine": "Lines" },
                   "children": [ { "name": "Lines", "ScreenEffect": { "material": "Art/Materials/speed-lines" } } ] })");
        Frames();  // The manager switches the lines off as it starts.
        person = &Spawn(R"({ "name": "Person", "children": [ { "name": "Visual",
            "SortingGroup": { "sortingLayer": "Default", "sortingOrder": 7 },
            "children": [ { "name": "Body", "SpriteRenderer": {} },
                          { "name": "Hat", "SpriteRenderer": { "enabled": false } } ] } ] })");
        visual = person->Find("Visual");
        shotObject = &Spawn(R"({ "name": "Shot", "Animator": { "controller": { "states": { "Idle": {} } } },
            "CharacterShot": { "animator": ".", "nameText": "Card", "zoom": 3 },
            "children": [ { "name": "Card", "WorldText": {} } ] })",
                            person);
        shot = &shotObject->Require<CharacterShot>();
        npc.entryDisplayName = "Yes";
    }
    bool BodyShows() const { return visual->Find("Body")->Require<SpriteRenderer>().IsEnabled(); }
    bool HatShows() const { return visual->Find("Hat")->Require<SpriteRenderer>().IsEnabled(); }
    const SortingGroup& Group() const { return visual->Require<SortingGroup>(); }
    bool SpeedLines() const { return RenderFeatureManager::Instance->speedLine->IsEnabled(); }

    // Counts instead of setting a flag, so a second call would be noticed.
    void OnCharacterShotEnd() override { ++ends; }

    Object* person = nullptr;
    Object* visual = nullptr;
    Object* shotObject = nullptr;
    CharacterShot* shot = nullptr;
    GameNPC npc;
    int ends = 0;
};

// The waits bracket three moments: the figure shows 1 second after Init, the speed lines stop 2
// seconds after Builded, and the shot ends 1 second after Hided. The sorting returns at Hided
// itself, a second before the listener hears of the end.
TEST_F(CharacterShotTest, TheFigureHidesOverEverythingUntilTheCameraSettlesThenTheCardBuildsWithSpeedLines) {
    Animator& figure = visual->Add<Animator>();
    shot->Init(npc, *visual, &figure, this);
    EXPECT_EQ(Group().sortingLayer, SortingLayer::Named("Top Overlay"));
    EXPECT_EQ(Group().sortingOrder, 0);
    EXPECT_FALSE(BodyShows());
    EXPECT_FALSE(SpeedLines());
    Wait(0.9f);
    EXPECT_FALSE(BodyShows());
    Wait(0.2f);
    EXPECT_TRUE(BodyShows());
    EXPECT_FALSE(HatShows()) << "a sprite that was off stays off";
    EXPECT_TRUE(SpeedLines());
    EXPECT_EQ(shotObject->Find("Card")->Require<WorldText>().GetText(), "Yes");

    shot->Builded();
    Wait(1.9f);
    EXPECT_TRUE(SpeedLines());
    Wait(0.2f);
    EXPECT_FALSE(SpeedLines());
    EXPECT_EQ(Group().sortingLayer, SortingLayer::Named("Top Overlay")) << "until the card has hidden";

    shot->Hided();
    EXPECT_EQ(Group().sortingLayer, SortingLayer::Named("Default"));
    EXPECT_EQ(Group().sortingOrder, 7);
    Wait(0.9f);
    EXPECT_EQ(ends, 0);
    Wait(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(person->Find("Shot"), nullptr);
}

// Both pointers may be null. The same three stages run through and the shot still removes itself.
TEST_F(CharacterShotTest, WithoutAnAnimatorOrAListenerTheShotStillRunsToItsEnd) {
    shot->Init(npc, *visual, nullptr, nullptr);
    Wait(1.1f);
    EXPECT_TRUE(BodyShows());
    shot->Builded();
    Wait(2.1f);
    shot->Hided();
    Wait(1.1f);
    EXPECT_EQ(person->Find("Shot"), nullptr);
}

// Two seconds is past the moment when the figure would normally show, so here it is the disabled
// animator that holds it back. Once enabled, it shows without another full wait.
TEST_F(CharacterShotTest, AFigureWhoseAnimatorIsOffStaysHiddenUntilItIsOn) {
    Animator& figure = visual->Add<Animator>();
    figure.SetEnabled(false);
    shot->Init(npc, *visual, &figure, this);
    Wait(2);
    EXPECT_FALSE(BodyShows());
    figure.SetEnabled(true);
    Frames();
    EXPECT_TRUE(BodyShows());
}

}  // namespace
