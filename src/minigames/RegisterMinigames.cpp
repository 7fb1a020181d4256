/*
 * Makes the classes of both mini-games known to the content loader and names their settings to the
 * game database. Each game's settings are the state its parts share: the life slots and popups
 * read lives and ad charges from them. Of the two games, only the whack-a-mole is tied to a quest
 * count here.
 */
#include "minigames/RegisterMinigames.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/quests/GameTaskManager.h"
#include "engine/assets/TypeRegistry.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/monopoly/MonopolyBoard.h"
#include "minigames/monopoly/UIPopupMonopoly.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "minigames/zandler/UIPopupZandler.h"
#include "minigames/zandler/ZandlerBoard.h"

void RegisterMinigamesTypes(TypeRegistry& types) {
    types.Add<GameBuilderMonopolySettings, GameBuilderZandlerSettings>();
    // These calls are static and run during registration, before main loads the content, so both
    // settings are announced to the database ahead of the load.
    GameDatabase::AddSettings<GameBuilderMonopolySettings>("Settings/Monopoly_SETTINGS");
    GameDatabase::AddSettings<GameBuilderZandlerSettings>("Settings/Zandler_SETTINGS");
    types.Add<Developer_ZL_HoleCharacter, Developer_ZL_Hammer, Developer_ZL_Hole, Developer_ZL_HoleController,
              Developer_ZL_Warning, Developer_ZL_Character, Developer_ZL_Combo>();
    types.Add<MonopolyDice, MonopolyPlayer, MonopolyNode, Monopoly>();
    types.Add<UIPopupMonopolyBehaviour, MonopolyLife, MonopolyChargeLifeAdButton, UIMonopolyCompleteReward,
              UIItemMonopolyCompleteReward, MonopolyBehaviour>();
    // These mirror the dice game's list above: popup, life slot, ad button and reward views, here
    // for the whack-a-mole.
    types.Add<UIPopupZandlerBehaviour, ZandlerLife, ZandlerChargeLifeAdButton, UIZLCompleteReward,
              UIItemZLCompleteReward, ZandlerRandomCharacter>();
    // A game of whack-a-mole started counts towards the quests.
    GameTaskManager::CountOn(&GameBuilderZandlerSettings::OnZandlerStarted, TaskType::ZandlerPlay);
}
