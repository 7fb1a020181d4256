/*
 * Introduces the world's components, managers and settings to the type registry and ties the world
 * to the rest of the game. A single pass lists the types, pairs settings types with their asset
 * paths, hands over content checks and connects events to quest counts. Some of what it leaves
 * behind is code that runs later, such as the ticket count and the checks, so those bodies see the
 * game as it is then. Because it also subscribes listeners, it is meant to run once.
 */
#include "world/RegisterWorld.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/quests/GameTaskManager.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/TypeRegistry.h"
#include "world/areas/AreaOpening.h"
#include "world/areas/BlockSite.h"
#include "world/areas/DecorationRoot.h"
#include "world/areas/OpenAreaRoot.h"
#include "world/areas/Unopen.h"
#include "world/areas/WholeInView.h"
#include "world/blocks/BlockClickBehaviour.h"
#include "world/blocks/BlockComponents.h"
#include "world/blocks/BlockManager.h"
#include "world/blocks/BlockNoticeBehaviour.h"
#include "world/blocks/BlockProduction.h"
#include "world/blocks/BlockRoot.h"
#include "world/blocks/BuildBox.h"
#include "world/blocks/GameBuilderBlockSettings.h"
#include "world/camera/CameraStretch.h"
#include "world/camera/GameBuilderCameraSettings.h"
#include "world/cars/CarRoot.h"
#include "world/cars/WorldCar.h"
#include "world/cars/WorldCarManager.h"
#include "world/customers/BlockCustomerBehaviour.h"
#include "world/customers/CustomerBoosts.h"
#include "world/customers/GameBuilderCustomerSettings.h"
#include "world/daynight/GameBuilderTimeSettings.h"
#include "world/daynight/Light.h"
#include "world/daynight/MaterialSetter.h"
#include "world/effects/Overlay.h"
#include "world/effects/Particles.h"
#include "world/effects/UIPoolParticle.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/hair/GameBuilderHairSettings.h"
#include "world/hair/HairManager.h"
#include "world/mission/GameBuilderSpecialMissionSettings.h"
#include "world/npc/NPCRoot.h"
#include "world/offline/GameBuilderOfflineRewardSettings.h"
#include "world/offline/OfflineRewardChecker.h"
#include "world/people/BreakPoint.h"
#include "world/people/RoomWorldNPC.h"
#include "world/people/WorldNPC.h"
#include "world/people/WorldNPCManager.h"
#include "world/rooms/AIMovement.h"
#include "world/rooms/BlockRoomBehaviours.h"
#include "world/rooms/Room.h"
#include "world/rooms/RoomAnimation.h"
#include "world/rooms/RoomEntity.h"
#include "world/rooms/RoomManager.h"
#include "world/rooms/RoomNavigation.h"
#include "world/shot/CharacterShot.h"
#include "world/station/StationCar.h"
#include "world/station/StationProgressOverlay.h"
#include "world/treasure/GameBuilderTreasureBoxSettings.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"
#include "world/visitors/GameBuilderFlyingTobboSettings.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"
#include "world/visitors/GameBuilderPimsyPresentSettings.h"
#include "world/visitors/VisitorBehaviours.h"

// AreaRoot, ParallaxLayer and Developer_DecorationAction are in none of these lists. They declare
// no Describe, and the world's code adds them to objects itself with Add. A component that
// templates are to name belongs in a list here.
void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<CameraStretch, GameBuilderCameraSettings>();
    types.Add<UIPoolParticle, UIParticleCallback>();
    types.Add<BlockRoot, BlockSite, BreakPoint, OpenAreaRoot>();
    types.Add<AreaManager, BlockManager, HairManager, OverlayManager, VisualEffectsManager>();
    // TrainRoot adds nothing to DecorationRoot but is listed beside it, since it is a type of its
    // own. Listing the base does not name the derived one.
    types.Add<BuildBox, BlockStateController, Developer_BecameInvisible, DecorationRoot, TrainRoot, OverlayProduce,
              VisualEffectText1>();
    types.Add<UnopenArea, UnopenLock, UnopenTouch, UnopenCloud, WholeInView>();
    types.Add<MusicBehaviour, TreasureBoxBehaviour, PoolParticle, ParticleCallback, SplitDissolveBehaviour>();
    // What a block's template lists, which its build sets going.
    types.Add<BlockInOutBehaviour, BlockClickBehaviour, BlockUpgradeBehaviour, BlockProductionBehaviour,
              BlockRoomBehaviour, BlockRoomCharacterBehaviour, BlockNoticeBehaviour, BlockCustomerBehaviour,
              BlockTutorialBehaviour, ProductionTimerBehaviour>();
    types.Add<LightManager, LightColorController, MaterialColorSetter, MaterialSetter, TimeSprite, ChangeMaterial>();
    types.Add<GameBuilderCustomerSettings, GameBuilderFlyingTobboSettings, GameBuilderHairSettings,
              GameBuilderIdolYarrelSettings, GameBuilderOfflineRewardSettings, GameBuilderPimsyPresentSettings,
              GameBuilderSpecialMissionSettings, SpecialMissionBehaviour, GameBuilderTimeSettings,
              GameBuilderTreasureBoxSettings, GameBuilderTVHouseSettings>();
    // Each of these lines pairs a settings type with the path of its asset, so the two must be
    // changed together. The types are also listed with types.Add above. The flying tobbo, offline
    // reward, pimsy present and block settings are listed as types only and get no path in this
    // function.
    GameDatabase::AddSettings<GameBuilderCameraSettings>("Settings/Camera_SETTINGS");
    GameDatabase::AddSettings<GameBuilderTimeSettings>("Settings/Time_SETTINGS");
    GameDatabase::AddSettings<GameBuilderHairSettings>("Settings/Hair_SETTINGS");
    GameDatabase::AddSettings<GameBuilderIdolYarrelSettings>("Settings/IdolYarrel_SETTINGS");
    GameDatabase::AddSettings<GameBuilderSpecialMissionSettings>("Settings/SpecialMission_SETTINGS");
    GameDatabase::AddSettings<GameBuilderTreasureBoxSettings>("Settings/TreasureBox_SETTINGS");
    GameDatabase::AddSettings<GameBuilderTVHouseSettings>("Settings/TVHouse_SETTINGS");
    GameDatabase::AddSettings<GameBuilderCustomerSettings>("Settings/Customer_SETTINGS");
    // A function is stored, not a number. GameDatabase::Instance is read each time the count is
    // asked for, so the database need not exist yet when the types are registered, but it must by
    // the first call.
    UserManager::dailyTicketCount = [] { return GameDatabase::Instance->TVHouseSettings().MaxTicketCount(); };
    types.Add<GameBuilderBlockSettings>();
    types.Add<OfflineRewardChecker>();
    types.Add<CarRoot, WorldCar, WorldCarArea, WorldCarManager>();
    types.Add<StationCar, GoldCar, StationCarRoot, StationCarReward, StationProgressOverlay>();
    types.Add<FlyingTobbo, FlyingTobboBehaviour, IdolYarrelBehaviour, PimsyPresentBehaviour>();
    types.Add<CharacterShot, NPCRoot, RenderFeatureManager>();
    types.Add<RoomWorldNPC, WorldNPC, WorldNPCArea, WorldNPCManager>();
    types.Add<RoomManager, Room, InstallationRoot, InstallationNPCRoot, BlockRoom, SceneCreateRoom>();
    types.Add<RoomBg, RoomDeco, RoomNPC, RoomBreakPoint>();
    types.Add<RuntimeBakeMesh, RuntimeUpdateMeshCache, RuntimeUpdateMesh, RandomStateAnimation, AnimationRandom,
              LightController>();
    // Passed as a function and not called here: it goes through the decoration templates loaded at
    // the time the check runs, so it would find nothing useful if it ran during registration.
    types.AddCheck(DecorationRoot::CheckTemplates);

    // What the town's features count towards the quests, what the town places as an area opens, and what a customer's
    // boosted reward spends.
    GameTaskManager::CountOn(&GameBuilderHairSettings::OnHairSold, TaskType::HairSold);
    GameTaskManager::CountOn(&GameBuilderOfflineRewardSettings::OnOfflineRewardGetRewarded, TaskType::OfflineReward);
    GameTaskManager::CountOn(&GameBuilderPimsyPresentSettings::OnPimsyPresentGetRewarded, TaskType::PimsyPresent);
    GameTaskManager::CountOn(&GameBuilderFlyingTobboSettings::OnFlyingTobboGetRewarded, TaskType::FlyingTobbo);
    // The event and the task type have different names here: an opened treasure box counts towards
    // BankBox tasks. Quests that count boxes must use that type.
    GameTaskManager::CountOn(&GameBuilderTreasureBoxSettings::OnTreasureBoxOpend, TaskType::BankBox);
    GameTaskManager::CountOn(&GameBuilderSpecialMissionSettings::OnSpecialMissionCompleted, TaskType::SpecialMission);
    // From here on, an area that opens gets its break points and plots from this listener.
    // AreaRoot places only the decorations.
    ListenToAreaOpenings();
    AnswerCustomerBoosts();
    types.AddCheck(GameBuilderHairSettings::CheckHairTypes);
}
