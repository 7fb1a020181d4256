/*
 * Builds a column of cheat buttons as the panel starts and carries out what they ask for. Some
 * handlers act on the running game, such as its time scale, light or cars; some only open a popup;
 * others change the player's records through UserManager. Those that edit the records directly
 * save them afterwards, and the changes to blocks and hairs end with a restart. GameDatabase and
 * UserManager are used without a null test, so they must exist before a cheat that needs them
 * runs, while the popup, light, room and car managers may be absent.
 */
#include "devtools/cheats/TestManager.h"

#include <fmt/format.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "devtools/menu/DeveloperProgress.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "ui/blocks/UIPopupBlockManagement.h"
#include "ui/popup/PopupManager.h"
#include "world/cars/WorldCarManager.h"
#include "world/daynight/Light.h"
#include "world/rooms/RoomManager.h"

namespace {

constexpr const char* statShown = "스텟 정보 접기";
constexpr const char* statHidden = "스텟 정보 펼치기";

// Inactive children are searched too, because the first labels are set while the whole column is
// still hidden. A button without a Text keeps its look.
void SetLabel(Button& button, const std::string& text) {
    if (Text* label = button.Owner().GetInChildren<Text>(Inactive::Include)) label->SetText(text);
}

void ShowPopup(PopupType type) {
    if (PopupManager::Instance) PopupManager::Instance->Show(type);
}

}  // namespace

void TestManager::Describe(Schema<TestManager>& schema) {
    schema.Required("buttonRoot", &TestManager::buttonRoot);
    schema.Required("buttonTemplate", &TestManager::buttonTemplate);
    schema.Required("foldButton", &TestManager::foldButton);
    schema.Field("speedUps", &TestManager::speedUps);
    schema.Required("statPanel", &TestManager::statPanel);
    schema.Field("ugradeBlockLevel", &TestManager::ugradeBlockLevel);
    schema.Field("ugradeHairLevel", &TestManager::ugradeHairLevel);
    schema.Field("carDropWaypointTemplate", &TestManager::carDropWaypointTemplate);
    schema.Field("carDropNPCWaypointTemplate", &TestManager::carDropNPCWaypointTemplate);
}

void TestManager::OnCreate() {
    if (!Application::IsDev()) {
        Owner().Destroy();
        return;
    }
    // Reached only in a dev run, so the singleton's own creation step is skipped for a panel that
    // is being destroyed.
    Singleton<TestManager>::OnCreate();
}

void TestManager::OnStart() {
    // The template only serves to be copied and stays hidden; AddButton switches each copy on. The
    // column starts folded, and Fold opens it.
    buttonTemplate->SetActive(false);
    statPanel->SetActive(false);
    buttonRoot->SetActive(false);
    foldButton->onClick.Subscribe(this, &TestManager::Fold);
    // This button and the next are kept because their labels change later. The text here matches
    // the first entry of the default speedUps, where the index starts.
    speedUpButton = &AddButton("1배속", [this] { SpeedUp(); });
    showStatButton = &AddButton(statHidden, [this] { ShowStat(); });
    AddButton("블록 제거", [this] { RemoveBlock(); });
    AddButton("모든 블록 건설", [this] { AddAllBlock(); });
    AddButton("캐릭터 제거", [this] { RemoveRoomCharacter(); });
    AddButton("오픈 지역 제거", [this] { RemoveOpenArea(); });
    AddButton("아이템 추가", [this] { AddItem(); });
    AddButton("골드 1000z 추가", [this] { AddGold(); });
    AddButton("튜토리얼 초기화", [this] { ResetTutorial(); });
}

Button& TestManager::AddButton(const std::string& text, std::function<void()> call) {
    Object& copy = buttonTemplate->Clone(buttonRoot.Get());
    copy.SetName(fmt::format("Cheat{}", ++buttonCount));  // From 1, in the order they were added.
    copy.SetActive(true);
    Button& button = copy.Require<Button>();
    SetLabel(button, text);
    // The handlers given in OnStart capture this panel, and the subscription is made in its name
    // as well.
    button.onClick.Subscribe(this, std::move(call));
    return button;
}

void TestManager::Fold() {
    buttonRoot->SetActive(!buttonRoot->IsActiveSelf());
}

void TestManager::SpeedUp() {
    if (speedUps.empty()) return;
    // Steps through the list and wraps around. With the five default speeds, the first click goes
    // from index 0 to 1, a scale of 1.2; from index 4, (4 + 1) % 5 gives 0 and the scale is 1
    // again.
    speedUp = (speedUp + 1) % static_cast<int>(speedUps.size());
    Time::SetScale(speedUps[speedUp]);
    SetLabel(*speedUpButton, fmt::format("{}배속", speedUps[speedUp]));
}

void TestManager::ShowStat() {
    const bool show = !statPanel->IsActiveSelf();
    // The panel is switched on before its StatDisplay is initialised, and the display is
    // initialised anew each time the panel opens, not when it closes.
    statPanel->SetActive(show);
    // The list of every stat, whose rows follow their totals while they show.
    if (StatDisplay* stats = statPanel->Get<StatDisplay>(); show && stats) stats->Init();
    // The label names what the next click will do: fold the stats while they show, unfold them
    // while they are hidden.
    SetLabel(*showStatButton, show ? statShown : statHidden);
}

void TestManager::RemoveBlock() {
    ShowPopup(PopupType::Dev_RemoveBlock);
}
void TestManager::RemoveRoomCharacter() {
    ShowPopup(PopupType::Dev_RemoveRoomCharacter);
}
void TestManager::RemoveOpenArea() {
    ShowPopup(PopupType::Dev_RemoveOpenArea);
}
void TestManager::AddItem() {
    ShowPopup(PopupType::Dev_AddItem);
}

void TestManager::AddAllBlock() {
    for (const GameBlock* block : GameDatabase::Instance->Blocks()) UserManager::Instance->TestBlockBuild(block->ID);
    DeveloperProgress::Restart();
}

void TestManager::AddGold() {
    // A 1 followed by 81 zeros, passed as text because no built-in integer can hold it.
    UserManager::Instance->AddCurrency(1, "1" + std::string(81, '0'));
}
void TestManager::AddJewel() {
    UserManager::Instance->AddCurrency(3, "1000");
}
void TestManager::AddStar() {
    UserManager::Instance->AddCurrency(4, "1000");
}

// Nothing is reloaded: the tutorials already shown stay as they are until the next start.
void TestManager::ResetTutorial() {
    UserManager::Instance->ResetTutorial();
}

void TestManager::AddZLHammer() {
    // The record is changed in place, so it has to be saved explicitly.
    UserManager::Instance->s.zandler.life += 1;
    UserManager::Instance->SaveData();
}

void TestManager::RemoveAllBlock() {
    // The emptied list is saved before the restart, so the saved records already lack the blocks
    // when the game starts again.
    UserManager::Instance->sl.blocks.clear();
    UserManager::Instance->SaveData();
    DeveloperProgress::Restart();
}

void TestManager::UpgradeAllBlock() {
    // Sets the level outright, so a block already above ugradeBlockLevel is lowered to it.
    // UpgradeAllHair treats the hairs the same way.
    for (const auto& block : UserManager::Instance->sl.blocks) block->level = ugradeBlockLevel;
    UserManager::Instance->SaveData();
    DeveloperProgress::Restart();
}

void TestManager::UpgradeAllHair() {
    for (const auto& hair : UserManager::Instance->sl.hairs) hair->level = ugradeHairLevel;
    UserManager::Instance->SaveData();
    DeveloperProgress::Restart();
}

void TestManager::ToggleTime() {
    if (LightManager::Instance) LightManager::Instance->Toggle();
}

void TestManager::AddCarDrop() {
    const GameDatabase& database = *GameDatabase::Instance;
    GameCar* car = database.Cars().Find(Random::Range(1, 8));
    // An ID with no car in the database, or a route left unset, means that nothing is spawned.
    if (!car || !carDropWaypointTemplate || !carDropNPCWaypointTemplate || !WorldCarManager::Instance) return;
    std::vector<GameNPC*> passengers;
    // The upper bound is not included, so this makes five to nine draws. A draw whose ID finds
    // nobody adds no passenger, so fewer may ride.
    for (int count = Random::Range(5, 10); count > 0; --count) {
        if (GameNPC* npc = database.NPCs().Find(Random::Range(1, 35))) passengers.push_back(npc);
    }
    WorldCarManager::Instance->Spawn(0, *car, *carDropWaypointTemplate, passengers, *carDropNPCWaypointTemplate);
}

// Each decoration goes into the theme that lists it; only those of the theme on show in the room come into view.
void TestManager::AddRoom() {
    RoomManager* rooms = RoomManager::Instance;
    for (GameRoom* room : GameDatabase::Instance->Rooms()) {
        for (const GameRoom::RoomThemeData& themeRow : room->RoomThemes) {
            GameRoomTheme* theme = themeRow.RoomTheme;
            if (!theme) continue;
            UserManager::Instance->TestRoomThemeAdd(theme->ID);
            for (const GameRoomTheme::RoomDecorationData& decorationRow : theme->RoomDecorations) {
                GameRoomDecoration* decoration = decorationRow.RoomDecoration;
                if (!decoration) continue;
                // The decoration is added to the player's records first, then reset and equipped.
                UserManager::Instance->TestRoomDecorationAdd(decoration->ID);
                decoration->Reset();
                // The theme on show is changed through the room manager. Any other theme, or all
                // of them when there is no room manager, only records the decoration in itself.
                if (rooms && rooms->CurrentTheme() == theme) {
                    rooms->EquipDecoration(*decoration);
                } else {
                    theme->EquipDecoration(decoration->ID);
                }
            }
        }
    }
}
