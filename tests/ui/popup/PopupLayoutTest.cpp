#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ranges>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Pointers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/UIPopupBehaviour.h"

// Every popup as a player opens it, in both languages: no text sticks out of its place or its popup's panel, and texts
// laid out alike in one row or column (tabs, cards, captions) keep one size, since a shrunk one looks like a fault.
namespace {

struct Shown {
    const Object* object;
    const Text* text;
    Rect rect;    // In screen pixels.
    Rect words;   // Where its letters are.
    float scale;  // Of its size, after shrinking to fit.
};

TextLayout LaidOut(const Text& text) {
    return TextLayout(RichText(text.GetText()), text, text.Owner().LocalRect());
}

// How far the text shrank to fit its rectangle.
float ShrunkTo(const Text& text) {
    const RichText parsed(text.GetText());
    const TextLayout layout(parsed, text, text.Owner().LocalRect());
    for (std::size_t i = 0; i < parsed.characters.size(); ++i) {
        const RichText::Character& each = parsed.characters[i];
        if (each.code == ' ' || each.code == '\n') continue;
        return layout.places[i].size / ((each.size > 0 ? each.size : text.size) * each.scale);
    }
    return 1;
}

void Collect(const Object& object, std::vector<Shown>& texts) {
    if (!object.IsActive()) return;
    const Text* text = object.Get<Text>();
    if (text && text->IsActiveAndEnabled() && !text->ShownText().empty() && Pointers::VisibleRect(object)) {
        texts.push_back(
            {&object, text, object.WorldRect(), object.WorldBounds(LaidOut(*text).bounds), ShrunkTo(*text)});
    }
    for (const Object* child : object.Children()) Collect(*child, texts);
}

// The pictures in sight.
void Collect(const Object& object, std::vector<const Object*>& pictures) {
    if (!object.IsActive()) return;
    const Image* image = object.Get<Image>();
    if (image && image->IsActiveAndEnabled() && image->GetSprite() && image->color.a > 0.1f &&
        Pointers::VisibleRect(object)) {
        pictures.push_back(&object);
    }
    for (const Object* child : object.Children()) Collect(*child, pictures);
}

bool Near(float a, float b) {
    return std::abs(a - b) < 1.5f;
}

// The same path, or one that differs in a single step: the same part of rows of one list, of sibling buttons made from
// one template, of a tab whether selected or not.
bool OneApart(std::string_view a, std::string_view b) {
    std::vector<std::string_view> stepsA, stepsB;
    for (const auto step : std::views::split(a, '/')) stepsA.emplace_back(step.begin(), step.end());
    for (const auto step : std::views::split(b, '/')) stepsB.emplace_back(step.begin(), step.end());
    if (stepsA.size() != stepsB.size()) return false;
    int differences = 0;
    for (std::size_t i = 0; i < stepsA.size(); ++i) differences += stepsA[i] != stepsB[i];
    return differences <= 1;
}

float Overlap(float min1, float max1, float min2, float max2) {
    return std::min(max1, max2) - std::max(min1, min2);
}

std::string Describe(const Shown& shown) {
    return fmt::format("{} \"{}\" at {:.1f}", shown.object->Path(), shown.text->ShownText(),
                       shown.text->size * shown.scale);
}

// The popups open, in the order they are drawn.
void OpenPopups(const Object& object, std::vector<const Object*>& popups) {
    if (!object.IsActive()) return;
    if (const UIPopupBehaviour* frame = object.Get<UIPopupBehaviour>(); frame && !frame->InPool()) {
        popups.push_back(&object);
    }
    for (const Object* child : object.Children()) OpenPopups(*child, popups);
}

// The panel of a popup with a frame.
const Object* FramedPanel(const Object& popup) {
    const Object* panel = popup.Find("Panel");
    const bool framed = panel && panel->Get<Image>() && panel->Get<Image>()->IsActiveAndEnabled();
    return framed ? panel : nullptr;
}

// A plain white shape with nothing on it reads as a piece left unfinished, where a mark or a picture should be.
bool EmptyWhiteBox(const Object& picture) {
    const Image& image = picture.Require<Image>();
    const std::string& sprite = image.GetSprite()->Path();
    // A box the player ticks is a control, and empty until ticked.
    const bool plain = !image.takesHits && (sprite == "Art/UI/checkbox" || sprite.starts_with("Art/UI/white-"));
    const Color tint = image.color;
    if (!plain || std::min({tint.r, tint.g, tint.b}) < 0.9f || tint.a < 0.9f) return false;
    return std::ranges::none_of(picture.Children(), [](const Object* child) {
        const bool drawn = (child->Get<Image>() && child->Get<Image>()->IsActiveAndEnabled()) ||
                           (child->Get<Text>() && child->Get<Text>()->IsActiveAndEnabled());
        return child->IsActive() && drawn;
    });
}

// The close buttons in sight, one for each popup that has one.
void CloseButtons(const Object& object, std::vector<const Object*>& buttons) {
    if (!object.IsActive()) return;
    if (object.Name() == "CloseButton" && Pointers::VisibleRect(object)) buttons.push_back(&object);
    for (const Object* child : object.Children()) CloseButtons(*child, buttons);
}

// What is wrong with the texts of the popups open now.
std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    std::vector<const Object*> above;  // The framed panels of the popups opened later, and their titles.
    std::vector<const Object*> popups;
    for (const Object* root : Stage::Roots()) OpenPopups(*root, popups);
    for (auto each = popups.rbegin(); each != popups.rend(); ++each) {
        const Object& popup = **each;
        std::vector<Shown> texts;
        Collect(popup, texts);
        const Object* panel = FramedPanel(popup);
        const bool framed = panel != nullptr;
        // Of a popup below another, the title is in sight whole or hidden whole. A popup that fills the screen without
        // a frame has its title all the same.
        const Object* unframed = popup.Find("Panel");
        const Object* title = unframed ? unframed->Find("Title") : nullptr;
        if (title && Pointers::VisibleRect(*title)) {
            // Looked at on a grid of points, since a popup above covers it with its panel and its own title together.
            const Rect seen = *Pointers::VisibleRect(*title);
            int covered = 0, points = 0;
            for (int i = 0; i <= 8; ++i) {
                for (int j = 0; j <= 4; ++j) {
                    const Vec2 point = seen.min + Vec2(1) + (seen.Size() - Vec2(2)) * Vec2(i / 8.0f, j / 4.0f);
                    ++points;
                    covered += std::ranges::any_of(
                        above, [&](const Object* cover) { return cover->WorldRect().Contains(point); });
                }
            }
            if (covered > 0 && covered < points) {
                faults.push_back(fmt::format("{} is partly under a popup above it", title->Path()));
            }
        }
        if (panel) above.push_back(panel);
        if (title && framed) above.push_back(title);
        for (const Shown& each : texts) {
            if (each.text->Overflows()) faults.push_back(Describe(each) + " does not fit its place");
            // The titles of all popups are set alike, one after another: a shrunk one reads as a fault.
            if (title && each.object->Parent() == title && each.scale < 0.97f) {
                faults.push_back(Describe(each) + " is shrunk on its plaque");
            }
            // The title's plaque rides on the panel's top edge.
            const std::string& path = each.object->Path();
            if (framed && path.starts_with(panel->Path() + "/") && !path.starts_with(panel->Path() + "/Title/")) {
                const Rect room = panel->WorldRect();
                const Rect seen = *Pointers::VisibleRect(*each.object);
                if (seen.min.x < room.min.x - 1 || seen.min.y < room.min.y - 1 || seen.max.x > room.max.x + 1 ||
                    seen.max.y > room.max.y + 1) {
                    faults.push_back(Describe(each) + " lies outside its panel");
                }
            }
        }
        // An icon beside a text, in a button or a badge, keeps clear of its letters.
        std::vector<const Object*> pictures;
        Collect(popup, pictures);
        for (const Object* picture : pictures) {
            if (EmptyWhiteBox(*picture)) faults.push_back(picture->Path() + " is an empty white box");
        }
        for (const Shown& each : texts) {
            const Rect words{each.words.min + Vec2(1), each.words.max - Vec2(1)};
            for (const Object* picture : pictures) {
                if (picture->Parent() != each.object->Parent()) continue;
                const Rect seen = *Pointers::VisibleRect(*picture);
                const Vec2 middle = seen.Centre();
                const bool beside = (middle.x < words.min.x || middle.x > words.max.x) && middle.y > words.min.y &&
                                    middle.y < words.max.y;
                if (beside && seen.Overlaps(words))
                    faults.push_back(Describe(each) + " is partly under " + picture->Path());
            }
        }
        // Texts of one make, side by side or one above the other: the same rows of a list, or siblings of one size.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const Shown& a = texts[i];
                const Shown& b = texts[j];
                const bool sameMake = OneApart(a.object->Path(), b.object->Path());
                const bool alike =
                    sameMake && Near(a.rect.Size().x, b.rect.Size().x) && Near(a.rect.Size().y, b.rect.Size().y);
                const bool lined =
                    Overlap(a.rect.min.y, a.rect.max.y, b.rect.min.y, b.rect.max.y) > a.rect.Size().y / 2 ||
                    Overlap(a.rect.min.x, a.rect.max.x, b.rect.min.x, b.rect.max.x) > a.rect.Size().x / 2;
                if (alike && lined && std::abs(a.text->size * a.scale - b.text->size * b.scale) > 0.5f) {
                    faults.push_back(Describe(a) + " and " + Describe(b) + " differ in size");
                }
            }
        }
    }
    // A popup over another keeps its close button well away from the one below, so that the two do not read as a pair;
    // one
    // over the other in the same place hides it.
    std::vector<const Object*> closes;
    for (const Object* popup : popups) CloseButtons(*popup, closes);
    for (std::size_t i = 0; i < closes.size(); ++i) {
        for (std::size_t j = i + 1; j < closes.size(); ++j) {
            const Rect a = closes[i]->WorldRect();
            const float apart = glm::distance(a.Centre(), closes[j]->WorldRect().Centre());
            if (apart > 1 && apart < 2 * a.Size().x) {
                faults.push_back(fmt::format("{} stands {:.0f} from {}", closes[j]->Path(), apart, closes[i]->Path()));
            }
        }
    }
    return faults;
}

struct Opening {
    const char* save;
    const char* script;
    std::size_t tab = 0;  // Of the popup's side tabs, the one to look at.
};

// The popups as a player opens them; three in a room, then the time away, the way out, the special order and the
// blessing's question.
const Opening openings[] = {
    {"midgame", "tap BuildButton"},
    {"midgame", "tap WigsButton"},
    {"midgame", "tap ShopButton"},
    {"midgame", "tap ShopButton", 1},
    {"midgame", "tap ShopButton", 2},
    {"midgame", "tap ShopButton", 3},
    {"midgame", "tap QuestButton"},
    {"midgame", "tap QuestButton", 1},
    {"midgame", "tap NoticeButton"},
    {"midgame", "tap CollectionButton"},
    {"midgame", "tap CollectionButton", 1},
    {"midgame", "tap CollectionButton", 2},
    {"midgame", "tap CollectionButton", 3},
    {"midgame", "tap CollectionButton", 4},
    {"midgame", "tap MenuButton"},
    {"midgame", "tap SettingButton"},
    {"midgame", "tap CaptureButton"},
    {"midgame", "tap CaptureButton\nwait 1\ntap ShootButton\nwait 1.5"},
    {"midgame", "tap MenuButton\nwait 0.5\ntap CloudButton"},
    {"complete", "tap MenuButton\nwait 0.5\ntap RecipeButton"},
    {"complete", "tap MenuButton\nwait 0.5\ntap StationButton"},
    {"complete", "tap MenuButton\nwait 0.5\ntap MonopolyButton"},
    {"complete", "tap MenuButton\nwait 0.5\ntap ZandlerButton"},
    {"complete", "tap MenuButton\nwait 0.5\ntap VIPButton"},
    {"complete", "tap MenuButton\nwait 0.5\ntap BGMButton"},
    {"complete", "tap MenuButton\nwait 0.5\ntap BankButton\nwait 0.5\ntap BuyButton/Detail"},
    {"complete", "tap BlockRoot/curl-salon\nwait 1\ntap OverlayLevel"},
    {"complete", "tap BlockRoot/curl-salon\nwait 1\ntap OverlayBlockCustomer"},
    {"complete", "tap BlockRoot/curl-salon\nwait 1\ntap OverlayBlockCustomer\nwait 1\ntap StepButton"},
    {"complete", "tap BlockRoot/post-office\nwait 1\ntap OverlayPimsyPresent"},
    {"complete", "tap CollectionButton\nwait 1\ntap Rows/CollectionRow/Reward"},
    {"complete", "tap BlockRoot/curl-salon\nwait 1\ntap OverlayRoom\nwait 6\ntap ThemeButton"},
    {"complete", "tap CharacterButton"},
    {"complete", "tap DecorationButton"},
    {"midgame", "away 7200\nuntil OfflineReward/Bubble 2\ntap OfflineReward/Bubble"},
    {"midgame", "key Escape"},
    {"traffic", "tap HUDWorld/SpecialMission/Card"},
    {"visitors", "tap MenuButton\nwait 0.5\ntap BlessButton"},
};

struct Window {
    const char* language;
    int width, height;
};

class PopupTextFitTest : public GameTest, public testing::WithParamInterface<Window> {
protected:
    // The picture of the controls, whose captions are the popup's, greets each launch.
    PopupTextFitTest() {
        AddContent("Database/EventNotices/controls.json", R"({ "class": "GameEventNotice", "ID": 1,
            "entryDisplayName": "EventNotice_Controls", "entryIcon": "Art/Notices/controls", "IsActive": true })");
    }

    // That saved game, in the language of the test.
    void LaunchIn(const std::string& name) {
        std::ifstream in(ProjectPath(fmt::format("tests/saves/{}.json", name)));
        nlohmann::json save = nlohmann::json::parse(in);
        save["s"]["setting"]["language"] = std::string_view(GetParam().language) == "ko" ? "Korean" : "English";
        options.saveFile = DataFolder() + "/" + name + "-save.json";
        std::ofstream(options.saveFile) << save.dump();
        Launch();
        Play("until EventNoticePopup/Panel/Body/NextButton\nwait 1");
        for (const std::string& fault : Faults()) ADD_FAILURE() << "the launch's picture: " << fault;
        Play("town");
    }
};

TEST_P(PopupTextFitTest, EveryPopupKeepsItsWordsInPlaceAndAtOneSize) {
    options.launch.width = GetParam().width;
    options.launch.height = GetParam().height;
    std::string save;
    for (const Opening& opening : openings) {
        if (save != opening.save) {
            save = opening.save;
            LaunchIn(save);
        }
        Play(fmt::format("{}\nwait 1", opening.script));
        if (opening.tab > 0) {
            const std::vector<Object*> tabs = Sight::AllVisible("Tabs/Tab");
            ASSERT_GT(tabs.size(), opening.tab) << opening.script;
            const Vec2 point = Sight::Flip(tabs[opening.tab]->WorldRect().Centre());
            Play(fmt::format("tap {} {}\nwait 1", point.x, point.y));
        }
        ASSERT_GT(PopupManager::Instance->PopupCount(), 0) << opening.script;
        for (const std::string& fault : Faults()) ADD_FAILURE() << opening.script << ": " << fault;
        PopupManager::Instance->AllClose();
        Play("wait 0.5");
    }
}

// The common shapes of a window: 16:9, 4:3, 21:9, and one dragged down small.
INSTANTIATE_TEST_SUITE_P(Windows, PopupTextFitTest,
                         testing::Values(Window{"en", 1280, 720}, Window{"ko", 1280, 720}, Window{"en", 1024, 768},
                                         Window{"ko", 1024, 768}, Window{"en", 1680, 720}, Window{"ko", 1680, 720},
                                         Window{"en", 900, 700}, Window{"ko", 900, 700}),
                         [](const testing::TestParamInfo<Window>& info) {
                             return fmt::format("{}_{}x{}", info.param.language, info.param.width, info.param.height);
                         });

}  // namespace

namespace {

// The visible object of that name; a test that finds none fails.
const Object& Seen(const std::string& name) {
    const Object* object = Sight::Visible(name);
    if (!object) throw std::runtime_error(Sight::WhyNotVisible(name));
    return *object;
}

// The first object of that name on or below this one.
const Object* Below(const Object& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (const Object* child : object.Children()) {
        if (const Object* found = Below(*child, name)) return found;
    }
    return nullptr;
}

// With a little air between them: pieces that touch read as one lying on the other.
bool Apart(const Object& a, const Object& b) {
    const Rect one = a.WorldRect();
    return !Rect{one.min - Vec2(2), one.max + Vec2(2)}.Overlaps(b.WorldRect());
}

bool Inside(const Object& inner, const Object& outer) {
    return outer.WorldRect().Union(inner.WorldRect()) == outer.WorldRect();
}

// Hands each visible object of that name to check, and returns how many there were.
template <typename Check>
int EachSeen(const std::string& name, Check check) {
    const std::vector<Object*> seen = Sight::AllVisible(name);
    for (const Object* object : seen) check(*object);
    return static_cast<int>(seen.size());
}

// Hands each visible row of that name whose piece shows to check, with the piece; returns how many rows the check
// found something to look at (it says so by returning true).
template <typename Check>
int EachRowShowing(const std::string& rows, const char* piece, Check check) {
    int checked = 0;
    EachSeen(rows, [&](const Object& row) {
        const Object* found = row.Find(piece);
        if (found && found->IsActive() && check(row, *found)) ++checked;
    });
    return checked;
}

// The pieces are measured in the pixels of the window the layout is drawn for.
class PopupPiecesTest : public GameTest {
protected:
    PopupPiecesTest() {
        options.launch.width = 1280;
        options.launch.height = 720;
    }
};

TEST_F(PopupPiecesTest, ThePicturesButtonsStandClearOfItsFrameAndOfTheToastThatSaysItIsKept) {
    Launch("midgame");
    Play("town\ntap CaptureButton\nwait 1\ntap ShootButton\nwait 1.5\ntap SaveButton\nwait 0.5");
    const Object& frame = Seen("CapturePreviewPopup/Panel/Body/PictureFrame");
    const Object& toast = Seen("ToastArea/ToastPanel");
    for (const char* name : {"SaveButton", "ShareButton"}) {
        const Object& button = Seen(fmt::format("CapturePreviewPopup/Panel/Body/{}", name));
        EXPECT_TRUE(Apart(button, frame)) << name;
        EXPECT_TRUE(Apart(button, toast)) << name;
    }
}

TEST_F(PopupPiecesTest, TheFairgroundGamesKeepTheirColumnOnItsPanelAndTheLapTicketsApart) {
    Launch("complete");
    Play("town\ntap MenuButton\nwait 0.5\ntap MonopolyButton\nwait 1");
    const Object& dice = Seen("MonopolyPopup/Panel/Body/Side");
    for (const char* part : {"Lives", "LapsCaption", "Laps/Bar", "Laps/Rows", "RollPanel/RollButton"}) {
        EXPECT_TRUE(Inside(Seen(fmt::format("MonopolyPopup/Panel/Body/{}", part)), dice)) << part;
    }
    const std::vector<Object*> tickets = Sight::AllVisible("Laps/Rows/LapReward");
    ASSERT_EQ(tickets.size(), 4u);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const Object* count = Below(*tickets[i], "Count");
        ASSERT_TRUE(count);
        EXPECT_TRUE(Inside(*count, *tickets[i])) << "the laps a ticket needs are on it";
        for (std::size_t j = i + 1; j < tickets.size(); ++j) EXPECT_TRUE(Apart(*tickets[i], *tickets[j]));
    }
    Play("key Escape\nwait 0.5\ntap MenuButton\nwait 0.5\ntap ZandlerButton\nwait 1");
    const Object& moles = Seen("ZandlerPopup/Panel/Body/Side");
    for (const char* part : {"Score", "Steps", "Clock", "Lives", "WarningCaption", "Milestones/Rows"}) {
        EXPECT_TRUE(Inside(Seen(fmt::format("ZandlerPopup/Panel/Body/{}", part)), moles)) << part;
    }
}

TEST_F(PopupPiecesTest, TheMoleStallsCountdownToALifeStandsBelowItsRosettes) {
    Launch("complete");
    Play("town\ntap MenuButton\nwait 0.5\ntap ZandlerButton\nwait 1\ntap PlayButton\nwait 5");
    const Object& timer = Seen("ZandlerPopup/Panel/Body/Lives/Life/Timer");
    const Rect words = timer.WorldBounds(LaidOut(timer.Require<Text>()).bounds);
    for (const Object* life : Sight::AllVisible("ZandlerPopup/Panel/Body/Lives/Life")) {
        for (const char* look : {"On", "Off"}) {
            const Object* rosette = life->Find(look);
            if (rosette && rosette->IsActive()) {
                EXPECT_FALSE(rosette->WorldRect().Overlaps(words)) << look;
            }
        }
    }
}

TEST_F(PopupPiecesTest, TheSideMenusLockedTilesSayWhatTheyNeedClearOfTheirNameAndTheirFoot) {
    Launch("midgame");
    Play("town\ntap MenuButton\nwait 1");
    const int locked = EachSeen("Locked/Need", [](const Object& need) {
        const Object& tile = *need.Parent()->Parent();
        const Rect words = need.WorldBounds(LaidOut(need.Require<Text>()).bounds);
        const Object& label = *tile.Find("Label");
        const Rect name = label.WorldBounds(LaidOut(label.Require<Text>()).bounds);
        EXPECT_GT(words.min.y - tile.WorldRect().min.y, 8) << tile.Path() << " \"" << need.Require<Text>().ShownText();
        EXPECT_GT(name.min.y - words.max.y, 0) << tile.Path();
    });
    EXPECT_GT(locked, 3);
}

TEST_F(PopupPiecesTest, AFurnitureCardSaysWhatItAddsOffItsPicture) {
    Launch("complete");
    Play("town\ntap BlockRoot/curl-salon\nwait 1\ntap OverlayRoom\nwait 6\ntap DecorationButton\nwait 1");
    const int tags = EachRowShowing("RoomDecorationListPopup/Panel/Body/Viewport/Rows/DecorationRow", "Unlocked/Stat",
                                    [](const Object& row, const Object& tag) {
                                        EXPECT_TRUE(Apart(tag, *row.Find("Picture"))) << row.Path();
                                        EXPECT_TRUE(Inside(tag, row)) << row.Path();
                                        return true;
                                    });
    EXPECT_GT(tags, 1);
}

TEST_F(PopupPiecesTest, AWigCardSaysWhatItsNextLevelAddsAtAReadableSize) {
    Launch("midgame");
    Play("town\ntap WigsButton\nwait 1");
    const int cards = EachSeen("HairRow/Unlocked/Increase", [](const Object& increase) {
        const Text& text = increase.Require<Text>();
        EXPECT_GT(ShrunkTo(text), 0.9f) << text.ShownText();
    });
    EXPECT_GT(cards, 2);
}

TEST_F(PopupPiecesTest, ACollectionsBoxCountSitsOnItsBadgeInsideTheSlotsRim) {
    Launch("midgame");
    Play("town\ntap CollectionButton\nwait 1");
    const int rewards = EachSeen("Rows/CollectionRow/Reward", [](const Object& reward) {
        const Object& amount = *reward.Find("Amount");
        const Rect slot = reward.WorldRect();
        const Rect badge = amount.WorldRect();
        EXPECT_GT(badge.min.y - slot.min.y, 4) << reward.Path();
        EXPECT_GT(slot.max.x - badge.max.x, 4) << reward.Path();
        EXPECT_TRUE(Inside(*amount.Find("Label"), amount));
    });
    EXPECT_GT(rewards, 1);
}

TEST_F(PopupPiecesTest, ALockedOffersPadlockLeavesItsTimeInSight) {
    Launch("midgame");
    Play("town\ntap ShopButton\nwait 1");
    const int locked =
        EachRowShowing("Coins/Rows/ShopRow", "LockPanel/Lock", [](const Object& row, const Object& lock) {
            const Object& time = *row.Find("Picture/Time");
            if (!time.IsActive()) return false;
            EXPECT_TRUE(Apart(lock, time)) << row.Path();
            return true;
        });
    EXPECT_GT(locked, 0) << "the handful of coins waits for the TV house";
}

}  // namespace
