/*
 * Enters the component types of the developer tools in the registry it is given: the showcase,
 * cheats, dummy ads, menu buttons and dropdowns, and test components.
 */
#include "devtools/RegisterDevtools.h"

#include "devtools/ads/DummyAds.h"
#include "devtools/cheats/DeveloperBuildKey.h"
#include "devtools/cheats/DeveloperZandlerClick.h"
#include "devtools/cheats/TestManager.h"
#include "devtools/menu/DeveloperButtons.h"
#include "devtools/menu/DeveloperDropdowns.h"
#include "devtools/showcase/UIShowcase.h"
#include "devtools/tests/TestComponents.h"
#include "engine/assets/TypeRegistry.h"

// The types are template arguments, so a class that is renamed or removed stops the build here and
// does not go unnoticed until run time. A new class is not picked up by itself: this function
// enters only what its lists name.
void RegisterDevtoolsTypes(TypeRegistry& types) {
    types.Add<UIShowcase, UIShowcaseButtons, UIShowcaseRow>();
    types.Add<DeveloperBuildKey, TestManager, Developer_Zandler_Click>();
    types.Add<DummyAdsManager, DummyAds>();
    types.Add<Developer_Button_AllBuild, Developer_Button_Build, Developer_Button_Capture,
              Developer_Button_DirectCapture, Developer_Button_DoPath, Developer_Button_HideUI,
              Developer_Button_PrintBlock, Developer_Button_RemoveAllBlock, Developer_Button_RemoveAllOpenArea,
              Developer_Button_ShowPopup, Developer_Button_SpawnNPC, Developer_UnlockAlert>();
    types.Add<Developer_Dropdown_AddItem, Developer_Dropdown_RemoveBlock, Developer_Dropdown_RemoveOpenArea,
              Developer_Dropdown_RemoveRoomCharacter>();
    types.Add<Developer_InitEssential, Developer_CheckSafeArea, UIDoPath>();
    types.Add<TestCar, DebugMovement, ItemText, BlockSpawnNPCBehaviour, bigintegertest>();
}
