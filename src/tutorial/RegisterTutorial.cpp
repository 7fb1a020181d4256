/*
 * Hands the type registry the component classes of the tutorial and the guide, from steps and
 * triggers to bubbles and pointers, and adds one content check over tutorial ids. It is a plain
 * run of calls on the registry that is passed in and keeps no state of its own.
 */
#include "tutorial/RegisterTutorial.h"

#include "engine/assets/TypeRegistry.h"
#include "tutorial/bubbles/TutorialUIBubble.h"
#include "tutorial/core/TutorialContentCheck.h"
#include "tutorial/core/TutorialController.h"
#include "tutorial/guides/GuideTriggers.h"
#include "tutorial/steps/TutorialSteps.h"
#include "tutorial/triggers/BankTutorialCheck.h"
#include "tutorial/triggers/TutorialMultipleTrigger.h"
#include "tutorial/triggers/TutorialTrigger.h"

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<TutorialController, GameTutorialManager>();
    types.Add<BasicTutorial, RoomEnterTutorial, UnlockTutorial, ButtonTutorial, BuildBlockTutorial>();
    types.Add<BlockProductionTutorial, ProductionSellTutorial, HairProduceSpeedUpTutorial, SpecialMissionTutorial>();
    types.Add<BankTutorial, StationTutorial, RoomTutorial, TreasureBoxOpenTutorial>();
    types.Add<TutorialClickTrigger, ZandlerButtonTrigger, MonopolyButtonTrigger, MusicButtonTrigger>();
    types.Add<StationButtonTrigger, TutorialHairListTrigger, TutorialBlockListTrigger, TutorialPrevCheckTrigger>();
    types.Add<TutorialBuildBoxTrigger, TutorialUnopenLockTrigger, TutorialArrowTrigger>();
    types.Add<TutorialMultipleTrigger, TutorialBlockTrigger, BankTrigger, ZandlerTrigger, MonopolyTrigger>();
    types.Add<MusicTrigger, StationTrigger, RoomTrigger, RoomEnterTrigger, TutorialTreasureBoxOpenTrigger>();
    types.Add<BankTutorialCheck, BankTutorialClickCheck, StationArrowTrigger>();
    types.Add<TutorialUIBubble, TutorialWorldUIBubble>();
    types.Add<GameGuideManager, GuideBlockTrigger, GuideBuildBlockTabTrigger, GuideBuildBlockTrigger>();
    types.Add<GuideUpgradeHairTrigger, GuideUpgradeHairTabTrigger, GuideTreasureBoxFree, GuideUnopenLockTrigger>();
    types.Add<Guide, GuideTrigger, GuideBuildBlock>();
    // Passed as a function for the registry to hold, not called on this line. It compares ids
    // across many assets, which one component's own Check cannot do from its own fields, so it is
    // added beside the types.
    types.AddCheck(CheckTutorialIds);
}
