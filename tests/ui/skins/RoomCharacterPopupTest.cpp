/*
 * Drives the character popup of a room with scripted taps, then compares what is drawn with what
 * the townspeople, room characters and user data hold. The fixture adds its rooms before the game
 * is launched; a test then launches a save, goes to the town, enters a room and opens the popup,
 * and the lookup helpers need it open because they search below its body. Reads go to live
 * objects, so a test can act through the popup and check the model, or act on the model and check
 * the popup. Buying, wearing and placing are kept apart as separate states throughout.
 */
#include "GameBuilder/collections/GameCollection.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/people/GameSkin.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/user/ListRecords.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Pointers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/rooms/UIPopupRoomCharacter.h"
#include "ui/skins/SkinButtons.h"
#include "world/rooms/RoomManager.h"
#include "world/skins/NPCSkinBehaviour.h"

namespace {

// Find puts this path in front of its argument. Scripts given to Play use shorter paths of their
// own, and the tabs lie outside this body.
constexpr std::string_view popup = "RoomCharacterPopup/Panel/Body";

// A room of two characters, Bobbin's and Snip's, the second behind the snooze inn, and a room of none.
class RoomCharacterPopupTest : public GameTest {
protected:
    // Content is added in the constructor, so it is in place before a test body calls Launch. The
    // character and the first room can both have ID 901 because rooms and room characters are
    // looked up in separate tables.
    RoomCharacterPopupTest() {
        AddContent("Database/RoomCharacters/test-sleeper.json", R"({ "class": "GameRoomCharacter", "ID": 901,
            "entryDisplayName": "NPC_Snip", "entryDescription": "NPC_Snip", "WorldNPC": "Database/NPCs/snip",
            "UseUnlockRequirement": true, "UnlockRequirement": { "Block": "Database/Blocks/snooze-inn", "Level": 1 },
            "CharacterUpgrade": { "Stat": "Database/Stats/room-comfort", "StatLevel": "Database/Levels/room-comfort",
              "CostItem": "Database/Items/hearts", "CostLevel": "Database/Levels/room-cost" },
            "Character": { "InstallationTemplate": "Database/Templates/Rooms/character", "InstallPosition": [2, -2.4] } })");
        // The order of RoomCharacters is the order of the tabs: the stylist is tab 0, which shows
        // Bobbin, and the sleeper is tab 1, which shows Snip.
        AddContent("Database/Rooms/test-pair.json",
                   R"({ "class": "GameRoom", "ID": 901, "RoomPrefab": "Templates/Rooms/Room",
            "RoomThemes": [ { "RoomTheme": "Database/RoomThemes/mint-studio", "Currency": "Database/Currencies/coins",
                              "Cost": "0" } ],
            "RoomCharacters": [
              { "RoomCharacter": "Database/RoomCharacters/stylist", "Currency": "Database/Currencies/hearts", "Cost": "300" },
              { "RoomCharacter": "Database/RoomCharacters/test-sleeper", "Currency": "Database/Currencies/hearts",
                "Cost": "300" } ] })");
        // RoomCharacters is left out altogether, so this room relies on what the field holds when
        // the data does not name it.
        AddContent("Database/Rooms/test-empty.json",
                   R"({ "class": "GameRoom", "ID": 902, "RoomPrefab": "Templates/Rooms/Room",
            "RoomThemes": [ { "RoomTheme": "Database/RoomThemes/mint-studio", "Currency": "Database/Currencies/coins",
                              "Cost": "0" } ] })");
    }

    // Steps into a room, as its block's menu does, and opens the character popup by the room display's button.
    void Enter(int roomId = 901) {
        // The script waits for the room's own button and then checks that the town's build button
        // has gone, so that Open taps in the room.
        RoomManager::Instance->OpenRoom(GameDatabase::Instance->Rooms().Get(roomId));
        Play("until HUDRoom/RoomButtons/CharacterButton 10\nwait 3\nexpect-no HUDWorld/BuildButton");
        Open();
    }
    // Needs the room on screen and the popup closed. Tests call it again after closing the popup,
    // to see it set up afresh.
    void Open() { Play("tap HUDRoom/RoomButtons/CharacterButton\nuntil RoomCharacterPopup/Panel/Body 5\nwait 0.5"); }
    // Goes the whole way into room 901. Tests that need another room, or must change the user data
    // before entering, call Launch and Enter themselves.
    void Start(std::string_view save = "midgame") {
        Launch(save);
        Play("town");
        Enter();
    }
    // Reads the loaded database, so it is called after Launch. An unknown name throws and ends the
    // test there instead of handing back a null to follow.
    static GameNPC& Npc(std::string_view name) {
        for (GameNPC* npc : GameDatabase::Instance->NPCs()) {
            if (npc->entryDisplayName == name) return *npc;
        }
        throw std::runtime_error("no such townsperson");
    }
    // Takes the first match when several objects share the path, and throws when there is none,
    // naming the path in the failure.
    static Object& Find(std::string_view path) {
        const std::vector<Object*> found = Stage::FindAll(fmt::format("{}/{}", popup, path));
        if (found.empty()) throw std::runtime_error(fmt::format("nothing at {}", path));
        return *found.front();
    }
    static Sprite* Icon() { return Find("Picture/Art").Require<Image>().GetSprite(); }
    // 0 is full colour, as for an owned skin, and 1 is fully greyed.
    static float Grey() { return Find("Picture/Art").Require<GreyOut>().factor; }
    // The sprite of the button's frame, which tells the previewed skin from the others. Tests
    // compare it between buttons, so no asset name is needed.
    static Sprite* Frame(int index) {
        return Find(fmt::format("Looks/Row/Skin{}", index)).Require<Image>().GetSprite();
    }
    // The check marks the worn skin, not the previewed one. Its image is switched on and off, so
    // the object is found either way.
    static bool Checked(int index) {
        return Find(fmt::format("Looks/Row/Skin{}/Check", index)).Require<Image>().IsEnabled();
    }
    static int Buttons() {
        int shown = 0;
        // Hidden children, and those already marked to be destroyed, are still in the list, so
        // both are left out of the count.
        for (Object* child : Find("Looks/Row").Children()) shown += child->IsActive() && !child->IsDoomed();
        return shown;
    }
    // The tabs share one path, so the index picks among the matches, and the press goes to a point
    // on that tab. A failed ASSERT_LT leaves this helper before the vector is indexed.
    void TapTab(int index) {
        const std::vector<Object*> tabs = Stage::FindAll("RoomCharacterPopup/Tabs/Tab");
        ASSERT_LT(index, static_cast<int>(tabs.size()));
        Game().Press(Pointers::TapPoint(*tabs[static_cast<std::size_t>(index)]).value());
        Play("wait 0.2");
    }
    // Amounts are text, so tests that need a difference convert them with stoi first.
    static std::string Hearts() { return UserManager::Instance->GetCurrency(2).amount; }
    static void GiveHearts(const std::string& amount) { UserManager::Instance->AddCurrency(2, amount); }
};

// Bobbin starts in his smock, may buy his sailor suit for 200 hearts, and gets his gown only as a reward.
TEST_F(RoomCharacterPopupTest, ATabShowsItsTownspersonsSkinsAndTheirPanels) {
    Start();
    GameNPC& bobbin = Npc("NPC_Bobbin");
    GameSkin& smock = *bobbin.DefaultSkin;
    // The row shows the default skin as button 0, which shifts the list by one: Skins.at(0) is
    // button 1 and Skins.at(1) is button 2.
    GameSkin& sailor = *bobbin.Skins.at(0).Skin;
    Play("expect RoomCharacterPopup/Tabs/Tab Stylist");
    EXPECT_EQ(bobbin.SelectedSkin(), &smock) << "opening previews the worn skin";
    EXPECT_EQ(Icon(), smock.entryIcon);
    EXPECT_EQ(Grey(), 0);
    EXPECT_EQ(Buttons(), 3) << "the start skin first, then the two it can wear";
    EXPECT_TRUE(Checked(0));
    EXPECT_FALSE(Checked(1));
    // Bobbin's worn skin is also the previewed one here, so this is the lit frame. After the next
    // tap the same sprite must be on button 1.
    Sprite* lit = Frame(0);
    EXPECT_NE(lit, Frame(1));
    // The worn skin has nothing left to do: it is not to be put on, bought or unlocked, so none of
    // the three controls shows.
    Play("expect-no SkinEquip/WearButton\nexpect-no SkinEquip/SkinBuyButton\nexpect-no SkinEquip/Locked");

    Play("tap Looks/Row/Skin1\nwait 0.3");
    EXPECT_EQ(bobbin.SelectedSkin(), &sailor);
    EXPECT_EQ(Icon(), sailor.entryIcon);
    EXPECT_EQ(Grey(), 1) << "a skin not owned is greyed";
    EXPECT_EQ(Frame(1), lit);
    EXPECT_NE(Frame(0), lit) << "the frame moved";
    Play("expect SkinEquip/SkinBuyButton 200\nexpect-no SkinEquip/WearButton");
    Play("tap Looks/Row/Skin2\nwait 0.3\nexpect SkinEquip/Locked\nexpect-no SkinEquip/SkinBuyButton");
    EXPECT_TRUE(Checked(0)) << "previewing is no wearing";
}

// Follows one skin through not affordable, bought and worn, with a figure beside the popup as
// witness: its sprites must stay the same on purchase and change on wearing.
TEST_F(RoomCharacterPopupTest, ABoughtSkinIsWornByEveryFigureOfItsTownsperson) {
    Start();
    GameNPC& bobbin = Npc("NPC_Bobbin");
    GameSkin& sailor = *bobbin.Skins.at(0).Skin;
    // This figure is made by hand and is no part of the popup, so a change in its look can reach
    // it only through Bobbin. The behaviour sits on the parent and is given the child that holds
    // the sprite library.
    Object& figure = Object::Create("Figure");
    Object& look = Object::Create("Look", &figure);
    figure.Add<NPCSkinBehaviour>().Init(bobbin, look);
    const SpriteLibrary& library = look.Require<SpriteLibrary>();
    EXPECT_EQ(library.GetSpriteSet(), bobbin.DefaultSkin->SpriteLibraryAsset);

    // 43 hearts do not pay for it: Yes buys nothing and the price stays.
    Play("tap Looks/Row/Skin1\nwait 0.3\nexpect-no SkinEquip/SkinBuyButton/Check");
    // The purchase is called directly on Bobbin, past the button, to show that the hearts are
    // checked there too. The listener fails the test if it is ever told, so it must be removed
    // before the real purchase below.
    sailor.OnSkinPurchased.Subscribe(&figure, [] { ADD_FAILURE() << "bought without the hearts"; });
    bobbin.PurchaseSkin(sailor);
    EXPECT_FALSE(sailor.HasEntry());
    sailor.OnSkinPurchased.UnsubscribeAll(&figure);

    GiveHearts("500");
    const std::string before = Hearts();
    // Previewing another skin and coming back shows the sailor suit's panel again, now with enough
    // hearts.
    Play("tap Looks/Row/Skin0\nwait 0.2\ntap Looks/Row/Skin1\nwait 0.2");
    Play("tap SkinEquip/SkinBuyButton\nuntil AlertPopup/Panel/Body/YesButton\nwait 0.3");
    Play("tap AlertPopup/Panel/Body/YesButton\nwait 0.5");
    EXPECT_TRUE(sailor.HasEntry());
    // With the 43 hearts from before and 500 given, 543 are held, and the price of 200 leaves 343.
    EXPECT_EQ(std::stoi(Hearts()), std::stoi(before) - 200);
    EXPECT_EQ(Grey(), 0) << "the look ungreys as it is bought";
    Play("expect SkinEquip/WearButton\nexpect-no SkinEquip/SkinBuyButton\nexpect UnlockBanner");
    EXPECT_EQ(library.GetSpriteSet(), bobbin.DefaultSkin->SpriteLibraryAsset) << "bought is not yet worn";

    Play("tap SkinEquip/WearButton\nwait 0.3\nexpect-no SkinEquip/WearButton");
    EXPECT_EQ(bobbin.EquippedSkin(), &sailor);
    EXPECT_TRUE(Checked(1));
    EXPECT_FALSE(Checked(0));
    EXPECT_EQ(library.GetSpriteSet(), sailor.SpriteLibraryAsset);
    // The choice is also written to the user data, filed under the townsperson's ID.
    EXPECT_EQ(UserManager::Instance->GetNPCSkin(bobbin.ID).skinId, sailor.ID);

    // Opened again, the popup starts from the worn skin.
    Play("key Escape\nwait 0.5");
    Open();
    EXPECT_EQ(Icon(), sailor.entryIcon);
    EXPECT_EQ(bobbin.SelectedSkin(), &sailor);
}

TEST_F(RoomCharacterPopupTest, ATabFollowsItsOwnTownspersonAlone) {
    Start();
    GameNPC& bobbin = Npc("NPC_Bobbin");
    GameNPC& snip = Npc("NPC_Snip");
    // Tab 1 is Snip's. From here on Bobbin belongs to a tab that is not shown.
    TapTab(1);
    EXPECT_EQ(Icon(), snip.DefaultSkin->entryIcon);
    // The snooze inn is not built: the character is locked, its block named and no level shown.
    Play("expect LockPanel/Need \"Needs Snooze inn\"\nexpect-no UnlockPanel/Level\nexpect-no UnlockPanel/BuyButton");
    EXPECT_EQ(Buttons(), 3);

    // Bobbin's gown is not for sale, so a popup still listening to him would swap the picture and
    // bring up the locked label.
    bobbin.SelectSkin(*bobbin.Skins.at(1).Skin);
    EXPECT_EQ(Icon(), snip.DefaultSkin->entryIcon) << "the other tab's townsperson is left";
    Play("expect-no SkinEquip/Locked");
    // The same call on Snip must show. Without this, the silence above could also come from a
    // popup that follows nobody.
    snip.SelectSkin(*snip.Skins.at(1).Skin);
    EXPECT_EQ(Icon(), snip.Skins.at(1).Skin->entryIcon);
    Play("expect SkinEquip/SkinBuyButton 30");

    TapTab(0);
    TapTab(1);
    // HasListeners does not ask who is listening, so this holds only while nothing else in the
    // room follows Bobbin either. Leaving a tab must therefore drop the townsperson's three events
    // and, below, those of each skin in his list.
    EXPECT_FALSE(bobbin.OnNPCSkinSelected.HasListeners() || bobbin.OnNPCSkinChanged.HasListeners() ||
                 bobbin.OnNPCSkinPurchased.HasListeners())
        << "the tab left behind is not followed";
    for (const GameNPC::NPCSkinData& row : bobbin.Skins) EXPECT_FALSE(row.Skin->OnSkinSelected.HasListeners());
}

TEST_F(RoomCharacterPopupTest, ARoomWithoutCharactersOpensAnEmptyList) {
    Launch("midgame");
    Play("town");
    Enter(902);
    Play("expect RoomCharacterPopup\nexpect-no RoomCharacterPopup/Tabs/Tab\nexpect-no Looks/Row\nexpect-no LockPanel");
    Play("expect-no UnlockPanel/BuyButton\nexpect-no Picture/Art");
    // Nothing of the room before is followed.
    GameNPC& bobbin = Npc("NPC_Bobbin");
    // The sailor suit has a price, so a popup that followed Bobbin would now bring up its buy
    // button.
    bobbin.SelectSkin(*bobbin.Skins.at(0).Skin);
    Play("expect-no SkinEquip/SkinBuyButton");
}

// The purchase button: a price while not owned, the word that places an owned character, a check once placed. Beside
// it, what the character adds now and after the next step: nothing before it is bought, then its first level's share.
TEST_F(RoomCharacterPopupTest, ThePurchaseButtonBuysPlacesAndThenRests) {
    Start();
    GameRoomCharacter& stylist = GameDatabase::Instance->RoomCharacters().Get(1);
    Play("expect UnlockPanel/BuyButton 300\nexpect-no UnlockPanel/BuyButton/Check");
    Play("expect UnlockPanel/Stat/Now +0%\nexpect UnlockPanel/Stat/Next +2%");
    // The hearts arrive while the popup is open, so it is closed and opened again to be set up
    // with the new balance.
    GiveHearts("1000");
    Play("key Escape\nwait 0.5");
    Open();
    Play("tap UnlockPanel/BuyButton\nwait 0.5\nexpect-no RoomCharacterPopup");
    EXPECT_TRUE(stylist.HasEntry());
    EXPECT_TRUE(stylist.Equipped()) << "bought is placed";
    // Buying has closed the popup and put the character in the room. The script waits for that
    // figure before opening the popup again.
    Play("until Character 5");
    Open();
    Play("expect UnlockPanel/BuyButton/Check\nexpect UnlockPanel/Level Lv.1");
    // Each step adds 2%: what stood under Next before the purchase now stands under Now, and Next
    // moves on to 4%.
    Play("expect UnlockPanel/Stat/Now +2%\nexpect UnlockPanel/Stat/Next +4%");
}

// Owned and not yet placed, as a character given by the developer tools is: the button places it.
TEST_F(RoomCharacterPopupTest, AnOwnedCharacterIsPlacedByItsButton) {
    Launch("midgame");
    Play("town");
    GameRoomCharacter& stylist = GameDatabase::Instance->RoomCharacters().Get(1);
    // A cost of 0 records the character as owned without touching the hearts. This goes straight
    // to the user data, past the character itself, so Reset follows before the room is entered.
    ASSERT_TRUE(UserManager::Instance->BuyRoomCharacter(stylist.ID, 2, "0"));
    stylist.Reset();
    Enter();
    EXPECT_FALSE(stylist.Equipped());
    // An owned character has no price, so the currency icon goes and the button carries a word
    // instead.
    Play("expect UnlockPanel/BuyButton Place\nexpect-no UnlockPanel/BuyButton/Icon");
    Play("tap UnlockPanel/BuyButton\nwait 0.5\nexpect-no RoomCharacterPopup");
    EXPECT_TRUE(stylist.Equipped());
}

// The salon's three characters complete its collection, whose reward is Bobbin's gown, sold nowhere.
TEST_F(RoomCharacterPopupTest, TheRoomsCollectionGivesTheLookThatIsNotForSale) {
    Launch("rooms");
    Play("town");
    // Owning the three characters is enough for the collection; none of them has to be placed.
    for (int id : {1, 2, 3}) {
        ASSERT_TRUE(UserManager::Instance->BuyRoomCharacter(id, 2, "0"));
        GameDatabase::Instance->RoomCharacters().Get(id).Reset();
    }
    GameCollection& staff = GameDatabase::Instance->Collections().Get(6);
    GameSkin& gown = *Npc("NPC_Bobbin").Skins.at(1).Skin;
    ASSERT_TRUE(staff.CanReceive());
    EXPECT_FALSE(gown.HasEntry());
    // With UsePurchase off, the popup has no price to offer for the gown, which is why its panel
    // reads as locked until the reward is taken.
    EXPECT_FALSE(gown.UsePurchase);
    staff.GetReward({0, 0});
    EXPECT_TRUE(gown.HasEntry());
    // The room is entered after the reward, so the popup opens with the gown already owned: it can
    // be worn at once and is not greyed.
    Enter(1);
    Play("tap Looks/Row/Skin2\nwait 0.3\nexpect SkinEquip/WearButton\nexpect-no SkinEquip/Locked");
    EXPECT_EQ(Grey(), 0);
}

// Back in the town, the stylist rests at a bench in the suit put on in the room.
TEST_F(RoomCharacterPopupTest, ARoomCharacterRestsInTheTownInItsSkin) {
    Launch("rooms");
    Play("town");
    GameNPC& bobbin = Npc("NPC_Bobbin");
    GameSkin& sailor = *bobbin.Skins.at(0).Skin;
    // The suit is given outright, so the test goes straight to wearing it without a purchase.
    UserManager::Instance->AddSkin(sailor.ID);
    Enter(1);
    // Taking the character closes the popup, so it must be opened again before the suit can be put
    // on.
    Play("tap UnlockPanel/BuyButton\nwait 1\nuntil Character 5");
    Open();
    Play("tap Looks/Row/Skin1\nwait 0.3\ntap SkinEquip/WearButton\nwait 0.3\nkey Escape\nwait 0.5");
    Play("tap HUDRoom/BackButton\nuntil HUDWorld/BuildButton 10\nuntil RoomWorldNPC 90");
    bool suited = false;
    // Several room characters may be out walking, so one of them in the suit is enough.
    for (Object* walker : Stage::FindAll("RoomWorldNPC")) {
        for (const NPCSkinBehaviour* look : walker->GetAllInChildren<NPCSkinBehaviour>()) {
            // Library() is tested first because a behaviour may have none yet.
            suited |= look->Library() && look->Library()->GetSpriteSet() == sailor.SpriteLibraryAsset;
        }
    }
    EXPECT_TRUE(suited);
}

TEST_F(RoomCharacterPopupTest, KoreanPlayersReadKorean) {
    // The language is an option of the launch, so it is set before Launch.
    options.language = "ko";
    Launch();
    Play("town");
    UserManager::Instance->AddCurrency(2, "1000");
    GameRoomCharacter& stylist = GameDatabase::Instance->RoomCharacters().Get(1);
    UserManager::Instance->BuyRoomCharacter(stylist.ID, 2, "0");
    // Owned but not placed, the button shows a word and not a number. A price would read the same
    // in both languages and prove nothing.
    stylist.Reset();
    Enter();
    Play("expect UnlockPanel/BuyButton 적용\nexpect Looks/Heading 의상\ntap Looks/Row/Skin2\nwait 0.3");
    Play("expect SkinEquip/Locked 컬렉션");
}

}  // namespace
