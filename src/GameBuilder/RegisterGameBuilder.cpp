/*
 * Hands the game's content types and managers to a TypeRegistry, group by group, and then adds the
 * checks that look beyond a single entry. It does nothing else: no object is made here and no
 * check is run by this code itself. The definitions describe their own fields through a static
 * Describe, and those shown here test their own values in Check, so a new field belongs in the
 * class and only a new type belongs here.
 */
#include "GameBuilder/RegisterGameBuilder.h"

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameBreakPoint.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/blocks/GameBlockTable.h"
#include "GameBuilder/blocks/GameBlockType.h"
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/collections/GameCollectionTable.h"
#include "GameBuilder/collections/GameCollectionType.h"
#include "GameBuilder/customers/GameCustomer.h"
#include "GameBuilder/database/CycleChecks.h"
#include "GameBuilder/database/GameBuilderEditorData.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameBoxTable.h"
#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameRecipe.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/music/GameBGM.h"
#include "GameBuilder/notices/GameEventNotice.h"
#include "GameBuilder/notices/GameMail.h"
#include "GameBuilder/notices/GameNotice.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameHairType.h"
#include "GameBuilder/products/GameProduction.h"
#include "GameBuilder/quests/GameQuest.h"
#include "GameBuilder/quests/GameQuestType.h"
#include "GameBuilder/quests/GameTask.h"
#include "GameBuilder/quests/GameTaskManager.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomBreakPoint.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/shop/GameItemTest.h"
#include "GameBuilder/shop/GameShopItem.h"
#include "GameBuilder/shop/GameShopTable.h"
#include "GameBuilder/shop/GameShopType.h"
#include "GameBuilder/station/GameStation.h"
#include "GameBuilder/stats/GameLevel.h"
#include "GameBuilder/stats/GameStat.h"
#include "GameBuilder/stats/GameStatManager.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/templates/CustomValueTemplate.h"
#include "GameBuilder/templates/DecorationTemplate.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/templates/InstallationTemplate.h"
#include "GameBuilder/templates/OverlayMenuTemplate.h"
#include "GameBuilder/templates/SoundTemplate.h"
#include "GameBuilder/templates/VisualEffectTemplate.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/TypeRegistry.h"

void RegisterGameBuilderTypes(TypeRegistry& types) {
    // The row structs that definitions hold, such as GameAreaDecoration or
    // GameBlock::BlockCostData, are not listed in any of these calls. They have a Describe of
    // their own and are reached as fields of the entry that holds them.
    types.Add<GameBuilderEditorData, GameDatabase, GameTaskManager, UserManager>();
    types.Add<GameItem, GameRewardTable, GameBoxTable, GameRecipe, GameCurrency, GameShopItem, GameShopTable,
              GameShopType, GameItemTest, GameBGM, GameNotice, GameEventNotice, GameMail>();
    types.Add<GameBlock, GameBlockTable, GameBlockType, GameLevel, GameStat, GameStatManager, GameHair, GameHairType,
              GameProduction>();
    types.Add<GameCustomer, GameQuest, GameQuestType, GameTask, GameCollection, GameCollectionTable, GameCollectionType,
              GameNPC, GameSkin, GameCar>();
    types.Add<GameRoom, GameRoomTheme, GameRoomCharacter, GameRoomDecoration, GameRoomBreakPoint>();
    types.Add<GameArea, GameOpenArea, GameBreakPoint, GameStation>();
    types.Add<AdUnitTemplate, CustomValueTemplate, DecorationTemplate, IconTemplate, InstallationTemplate,
              OverlayMenuTemplate, SoundTemplate, VisualEffectTemplate, WaypointTemplate>();
    // Both checks are passed as functions, for the registry to call. Rules that need just one
    // entry stay in that entry's Check, as GameArea, GameBreakPoint and GameBlock do; a rule that
    // has to compare entries with each other cannot live there and is added here.
    types.AddCheck(GameDatabase::CheckContent);
    types.AddCheck(CheckForCycles);
}
