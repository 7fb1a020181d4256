/*
 * Hands the interface's component and settings types to the engine's registry. Control runs
 * straight down: the town screen's hooks are set, then the Add calls enter groups of related
 * types, and two AddSettings calls tie a settings type to its asset path. The function keeps no
 * state of its own; what it leaves behind lives in the registry, the game database and the hooks.
 * To register another type, include its header above and name it in one of the lists.
 */
#include "ui/RegisterUI.h"
#include "ui/markers/ActiveNotiManager.h"
#include "ui/markers/UIBlockNotice.h"

#include "GameBuilder/database/GameDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "ui/alerts/UIPopupAlert.h"
#include "ui/alerts/UITextAlert.h"
#include "ui/alerts/UIUnlockAlert.h"
#include "ui/animation/FrameAnimations.h"
#include "ui/bless/UIColorPulseController.h"
#include "ui/bless/UIPopupBlessTimer.h"
#include "ui/blocks/NewUIPopupBlockList.h"
#include "ui/blocks/UIGroupNumber.h"
#include "ui/blocks/UIPopupBlockManagement.h"
#include "ui/buttons/GameButton.h"
#include "ui/buttons/UINewPurchaseButton.h"
#include "ui/cloud/UIPopupCloud.h"
#include "ui/collections/UIPopupCollection.h"
#include "ui/customers/BlockCustomerCompleteOverlay.h"
#include "ui/customers/UIPopupBlockCustomer.h"
#include "ui/customers/UIPopupBlockCustomerStep.h"
#include "ui/details/DetailPopups.h"
#include "ui/displays/GameBuilderUISettings.h"
#include "ui/displays/GameUIManager.h"
#include "ui/displays/HUDs.h"
#include "ui/displays/UICanvasBehaviours.h"
#include "ui/exit/UIPopupExit.h"
#include "ui/hair/HairProduceSpeedUpBehaviour.h"
#include "ui/hair/UIHairShelf.h"
#include "ui/hair/UIItemHairProduce.h"
#include "ui/hair/UIPopupHairList.h"
#include "ui/howtoplay/UIPlayDescription.h"
#include "ui/menu/UIItemMenu.h"
#include "ui/mission/UISpecialMission.h"
#include "ui/music/GameBuilderMusicSettings.h"
#include "ui/music/UIPopupBGM.h"
#include "ui/notices/UIPopupEventNotice.h"
#include "ui/notices/UIPopupMail.h"
#include "ui/notices/UIPopupNotice.h"
#include "ui/offline/UIOfflineRewardBehaviour.h"
#include "ui/offline/UIPopupOfflineReward.h"
#include "ui/overlay/UIBlockOverlayMenuBehaviour.h"
#include "ui/overlay/UIOverlayMenu.h"
#include "ui/popup/GameBuilderPopupSettings.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIArchitecture.h"
#include "ui/popup/UIPopupBehaviour.h"
#include "ui/present/UIPimsyPresent.h"
#include "ui/quests/UIPopupQuest.h"
#include "ui/quicklevelup/UIQuickLvUpBehaviour.h"
#include "ui/recipe/UIPopupRecipe.h"
#include "ui/reddots/RedDotBehaviour.h"
#include "ui/rooms/UIPopupRoomCharacter.h"
#include "ui/rooms/UIPopupRoomLists.h"
#include "ui/rooting/ItemRootingManager.h"
#include "ui/rooting/UIItemRootingBehaviour.h"
#include "ui/scenenotices/GameSceneNoticeManager.h"
#include "ui/selectamount/UIPopupSelectAmount.h"
#include "ui/settings/UIPopupSetting.h"
#include "ui/shop/UIItemShopList_Old.h"
#include "ui/shop/UIPopupShopList.h"
#include "ui/skins/SkinButtons.h"
#include "ui/skins/SkinEquipButtons.h"
#include "ui/station/UIPopupStation.h"
#include "ui/tabs/UITabController.h"
#include "ui/town/TownScreenHooks.h"
#include "ui/treasure/UIPopupTreasureBox.h"
#include "ui/treasure/UIPopupTreasureBoxDetail.h"
#include "ui/tvhouse/UIPopupTVHouse.h"
#include "ui/tweens/UITweens.h"
#include "ui/widgets/SmallWidgets.h"
#include "ui/widgets/UICurrency.h"
#include "ui/widgets/UIProgressBar.h"

// The lists are template arguments, so a misspelt or deleted type stops the build instead of
// surfacing while the game runs. Each type is named in one list only; search for a name before
// adding it, so that it is not entered twice.
void RegisterUITypes(TypeRegistry& types) {
    // Takes no registry, so it does not depend on the lists below.
    SetTownScreenHooks();
    types.Add<ActiveNotiManager, StationCarNaviActive, TobboNaviActive, UIBlockNoticeBehaviour, UIBlockNoti>();
    types.Add<UICanvasBehaviour, UICanvasAwakeDisableBehaviour, UICanvasButtonBehaviour, UIPopupBehaviour>();
    // UIPopupAlert is entered with the popup framework and not beside the toast and the banner: it
    // is shown as a popup and filled from a PopupAlertSetting, while those two wait for events.
    types.Add<GameBuilderPopupSettings, PopupManager, UIPopupAlert>();
    types.Add<UIPlayDescription, UIPlayDescriptionButton>();
    types.Add<GameBuilderUISettings, GameUIManager, HUDWorld, HUDRoom, HUDIntro, HUDLogo, ImageChanger>();
    // Comes after the Add that holds GameBuilderUISettings, so the registry already knows the type
    // whenever the asset at this path is read. Keep that order for any further settings type.
    GameDatabase::AddSettings<GameBuilderUISettings>("Settings/UI_SETTINGS");
    types.Add<UICanvasMainBehaviour, UICanvasSubBehaviour, UICanvasCameraBehaviour>();
    // Both views subscribe to static events while they are enabled. TextAlertEvents only holds
    // such events and is no component, so it needs no entry.
    types.Add<UITextAlert, UIUnlockAlert>();
    types.Add<ItemRootingManager, UIItemRootingBehaviour>();
    types.Add<RedDotBehaviour, UITabController, UIVerticalTab>();
    types.Add<GameBuilderMusicSettings, UIPopupBGM, UIPoolBGM, UIItemBGM, UIBGMProgressBar>();
    // The same pairing as for the interface settings: the type first, then its path.
    GameDatabase::AddSettings<GameBuilderMusicSettings>("Settings/Music_SETTINGS");
    types.Add<UIItemMenuShowPopup, UIItemMenuCloud, UIItemMenuIdolYarrel>();
    types.Add<UIPopupCollection, UIItemCollection, UIItemCollectionObjective>();
    types.Add<UIBlockClickBehaviour, UIBlockOverlayMenuBehaviour, UIOverlayMenuLevel, UIOverlayMenuRoom>();
    types.Add<UIOverlayMenuBlockCustomer, BlockCustomerCompleteOverlay, UIBlockCustomerLevelUp>();
    types.Add<UIPopupBlockCustomerBehaviour, UIPopupBlockCustomerStepBehaviour, UIItemBlockCustomerStep>();
    types.Add<UIOverlayMenuBless, UIOverlayMenuFlyingTobbo, UIOverlayMenuIdolYarrel, UIOverlayMenuPimsyPresent>();
    types.Add<UIOverlayMenuShowPopup>();
    types.Add<UIControlSounds>();
    types.Add<ShowPopupButton, ButtonSounds, UIButton, SpriteSwapper, SpriteSwapButton, UIBaseButton, UITextButton>();
    types.Add<UICurrency, UIProgressBar, UIValueItem, AppVersion, ImageStretch, UITouchStateBehaviour>();
    types.Add<UIMoveTween, UIRotationTween, UIScaleTween>();
    // SpriteFrames, the shared base of the first two, has no entry of its own; its fields and
    // methods reach them through Extends in their Describe.
    types.Add<SpriteAnimation, UISpriteAnimation, UITextAnimation, MarqueeText, AnimationAudioPlayer>();
    // UIMissionAnimationBehaviour is defined beside the frame animations, yet it drives Animators
    // instead of stepping frames itself.
    types.Add<UIMissionAnimationBehaviour, UIPopupMission>();
    types.Add<UIPopupEventNotice, UIPopupExit, UIPopupNotice, UIItemNotice, NoticeHyperLinkText, UIPopupNoticeDetail>();
    types.Add<UIPopupMail, UIItemMail, GameSceneNoticeManager>();
    types.Add<UIPopupQuest, UIItemDailyMission, UIItemAchievement>();
    types.Add<UIPopupCloud, UIPopupSetting, UIItemLanguage, BGMSlider, SFXSlider, UIPopupTVHouse>();
    // TutorialBlockListTrigger holds a handle to NewUIItemBlockList, so a change to that row type
    // also touches the tutorial.
    types.Add<UINewPurchaseButton, UIGroupNumber, NewUIPopupBlockList, NewUIItemBlockList>();
    types.Add<UIPopupBlockManagement, UIPopupBlockInfo, StatDisplay, UIItemStat>();
    // UIItemHairList is likewise held by a tutorial pointer, TutorialHairListTrigger.
    types.Add<UIPopupHairList, UIItemHairList, UIItemHairProduce, HairProduceSpeedUpBehaviour, UIFlow>();
    types.Add<UIHairShelf>();
    types.Add<UIPopupRoomThemeList, UIPopupRoomDecorationList, UIItemRoomThemeList, UIItemRoomDecorationList,
              UIItemRoomItemList>();
    types.Add<UIQuickLvUpBehaviour, UIPoolLevelUpSequential, UIItemLevelUpSequential, UILevelUpSequential>();
    types.Add<UIColorPulseController, UIPopupBlessTimer, UIDisplayStandBehaviour>();
    types.Add<UIOfflineRewardBehaviour, UIPopupOfflineReward, UIPimsyPresentBehaviour, UIBigPimsyPresentBehaviour>();
    types.Add<UIPopupStation, UIItemStation, UIItem, UIPopupRecipe, UIPopupSpecialMission, UISpecialMission>();
    types.Add<UIBaseItemIcon, UIBaseItem, UIPopupBlockDetail, UIButtonBlockDetail, UIItemBoxDetail, UIPopupBoxDetail>();
    types.Add<UIButtonBoxDetail, UIPopupSimpleDetail, UIButtonSimpleDetail>();
    // UIItemShopList_Old is a type apart from UIItemShopList, with a header of its own, so each
    // needs its entry.
    types.Add<UIPopupShopList, UIItemShopList, UIItemShopList_Old, UIPopupSelectAmount>();
    types.Add<TreasureBox, UIPoolValueItem, UITreasureBoxItem, UIPopupTreasureBox>();
    types.Add<UIPopupTreasureBoxDetail, UIItemTreasureBoxDetail>();
    types.Add<UIPopupRoomCharacter, SkinButton, SkinButtons, SkinEquipButtons>();
}
