/*
 * Checks a townsperson from Init on: how it is placed and given its collider, layer and visual,
 * how it walks its route, and how it reacts to hiding, leaving the screen, a tap and the arrival
 * shot. The fixture owns the person's data and the route, and is also the listener that records
 * what the root reports. Init must come before the other calls, as it connects data, route and
 * listener.
 */
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "world/blocks/BlockComponents.h"
#include "world/npc/NPCRoot.h"

namespace {

class NPCRootTest : public EngineTest, public Tracked, public INPCListener {
protected:
    NPCRootTest() : root(&Spawn(R"({ "name": "Person", "NPCRoot": {} })").Require<NPCRoot>()) {
        npc.MoveSpeed = 30;
        npc.Position = Vec3(0, 0.5f, 0);
        npc.UseTouchAction = true;
        npc.ColliderSize = Vec3(2, 3, 0);
        // The route starts away from the origin, so a root found at x = 4 was put there by Init.
        // At half a unit a frame the walk takes two frames, and the tests run five.
        route.Waypoints = {Vec3(4, 0, 0), Vec3(5, 0, 0)};
        route.UseCheckPoint = true;
        // The check point is the last point, so "wait" is heard there and "goal" follows after
        // Continue.
        route.CheckPoint = 2;
        route.WaypointChangeOrders = {{.WaypointIndex = 2, .ChangeSortingOrder = 6}};
    }
    int Order() const { return root->Visual()->Require<SortingGroup>().sortingOrder; }

    void OnNPCWait() override {
        heard.push_back("wait");
        // Continue is called while the root is still reporting the wait, so the root has to accept
        // being resumed from inside its own callback.
        root->Continue();
    }
    void OnNPCGoal() override { heard.push_back("goal"); }
    void OnNPCBuilded() override { heard.push_back("builded"); }

    GameNPC npc;
    WaypointTemplate route;
    NPCRoot* root;
    std::vector<std::string> heard;
};

TEST_F(NPCRootTest, ATownspersonStandsOnItsRouteAndWalksItThroughTheCheckPointTellingItsOwner) {
    root->Init(npc, route, this);
    EXPECT_EQ(root->Owner().Position(), Vec3(4, 0, 0));
    EXPECT_EQ(root->Visual()->LocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(root->Owner().Require<BoxCollider>().size, Vec2(2, 3));
    EXPECT_EQ(root->Owner().GetLayer(), Layer::Named("NPC"));
    root->Go();
    Frames(5);
    EXPECT_THAT(heard, testing::ElementsAre("wait", "goal")) << "the owner lets it walk on through the check point";
    EXPECT_EQ(Order(), 6);
}

TEST_F(NPCRootTest, AHiddenTownspersonDoesNotMove) {
    root->Init(npc, route, this);
    root->Go();
    // Hidden after Go: the walk is already under way and must pause, then carry on after Show
    // without another Go.
    root->Hide();
    Frames(5);
    EXPECT_EQ(root->Owner().Position(), Vec3(4, 0, 0));
    root->Show();
    Frames(5);
    EXPECT_THAT(heard, testing::ElementsAre("wait", "goal"));
}

TEST_F(NPCRootTest, ATownspersonOffScreenStopsAnimatingUntilItIsSeenAgain) {
    AddContent("Animations/Test/stand.json", R"({ "class": "AnimatorController", "states": { "Idle": {} } })");
    AddContent("Templates/Test/Look.json", R"({ "name": "Look", "SpriteRenderer": { "sprite": "Art/Effects/sparkle" },
        "Developer_BecameInvisible": {} })");
    npc.Animator = Assets::Find<AnimatorController>("Animations/Test/stand");
    npc.VisualPrefab = Assets::Find<Template>("Templates/Test/Look");
    Spawn(R"({ "Camera": { "size": 5 } })");
    root->Init(npc, route, this);
    // The component comes with the visual made from the Look template, and the test links it to
    // the root by hand.
    root->Visual()->Require<Developer_BecameInvisible>().npcRoot = root;
    Frames(2);
    ASSERT_TRUE(root->GetAnimator()->IsEnabled());
    root->Owner().SetPosition(Vec3(40, 0, 0));
    Frames(2);
    EXPECT_FALSE(root->GetAnimator()->IsEnabled());
    root->Owner().SetPosition(Vec3(1, 0, 0));
    Frames(2);
    EXPECT_TRUE(root->GetAnimator()->IsEnabled());
}

TEST_F(NPCRootTest, ATapJoltsTheTownspersonAndItSettlesBack) {
    root->Init(npc, route, this);
    NPCClickBehaviour& tap = root->Owner().Require<NPCClickBehaviour>();
    tap.Click();
    Wait(0.05f);
    EXPECT_NE(root->Owner().LocalScale(), Vec3(1));
    tap.Click();  // Again before it has settled.
    Wait(0.3f);
    // Exact equality matters: the second tap starts from a jolted scale, and settling back to that
    // scale instead of 1 would leave the person distorted.
    EXPECT_EQ(root->Owner().LocalScale(), Vec3(1));
}

TEST_F(NPCRootTest, TheArrivalShotEndsInTheOwnersBuilded) {
    AddContent("Templates/Test/Shot.json", R"({ "name": "Shot",
        "Animator": { "controller": { "states": { "Idle": {} } } },
        "CharacterShot": { "animator": ".", "nameText": "Card" }, "children": [ { "name": "Card", "WorldText": {} } ] })");
    root->characterShotPrefab = Assets::Find<Template>("Templates/Test/Shot");
    root->Init(npc, route, this);
    root->Build();
    CharacterShot& shot = root->Owner().Find("Shot")->Require<CharacterShot>();
    Wait(1.1f);
    // The controller in this test has nothing but an empty Idle state, so the test calls Builded
    // and Hided itself. The listener hears "builded" once, and the shot is gone at the end.
    shot.Builded();
    Wait(2.1f);
    shot.Hided();
    Wait(1.1f);
    EXPECT_THAT(heard, testing::ElementsAre("builded"));
    EXPECT_EQ(root->Owner().Find("Shot"), nullptr);
}

}  // namespace
