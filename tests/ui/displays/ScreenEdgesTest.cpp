/*
 * Launches the game at several window sizes and checks by rectangles that signs, counters,
 * buttons, banners, clouds and rooms neither get cut off nor cover each other. Everywhere and
 * TopPieces gather what is on the stage, OnScreen turns world bounds into screen rectangles, and
 * Meet and Inside compare them. Both sides of a comparison must be in the same space: display
 * pieces against world objects on the screen, world objects among themselves in the world. Three
 * parameterised suites share these helpers and differ in windows and saves.
 */
#include <fmt/format.h>

#include <string>
#include <tuple>
#include <vector>

#include "GameBuilder/user/UserManager.h"
#include "core/events/UnlockAlertEvents.h"
#include "engine/assets/Assets.h"
#include "engine/input/Pointers.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Stage.h"
#include "engine/text/WorldText.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "world/areas/BlockSite.h"
#include "world/areas/Unopen.h"
#include "world/blocks/BlockRoot.h"

namespace {

// What a first view, a banner or a room shows at the window sizes that the game is played at, read as rectangles
// of the screen: nothing cut by its edge, and the display's pieces clear of each other and of the town's bars.
struct Window {
    int width, height;
};

// Also serves as the test name suffix, which GoogleTest limits to letters, digits and underscores:
// 1280 by 720 gives "1280x720".
std::string Name(const Window& window) {
    return fmt::format("{}x{}", window.width, window.height);
}

const Window sizes[] = {{1024, 768}, {1280, 720}, {1680, 720}, {900, 700}};

// Gathers the components of type T under the active roots. The pointers still belong to the stage,
// so they hold only as long as their objects do.
template <class T>
std::vector<T*> Everywhere() {
    std::vector<T*> found;
    for (const Object* root : Stage::Roots()) {
        if (!root->IsActive()) continue;
        for (T* component : root->GetAllInChildren<T>()) found.push_back(component);
    }
    return found;
}

// Where a renderer of the world shows on the screen.
Rect OnScreen(const Renderer& renderer) {
    const Camera& camera = *Camera::Main();
    const Rect& world = renderer.Bounds();
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

bool Meet(const Rect& a, const Rect& b) {
    return a.Overlaps(b);
}

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The display's pieces at the top of the town: each counter's pill and icon, each top button. The key says whose.
std::vector<std::pair<std::string, Rect>> TopPieces() {
    std::vector<std::pair<std::string, Rect>> pieces;
    for (const char* counter : {"CoinCounter", "HeartCounter", "GemCounter"}) {
        for (const char* part : {"Pill", "Icon"}) {
            const Object* piece = Sight::Visible(fmt::format("Navigation/Counters/{}/{}", counter, part));
            if (!piece) continue;
            if (const std::optional<Rect> rect = Pointers::VisibleRect(*piece)) pieces.emplace_back(counter, *rect);
        }
    }
    const Object* buttons = Sight::Visible("HUDWorld/TopButtons");
    // Without the top buttons, the counters found so far are still returned.
    if (!buttons) return pieces;
    for (const Object* button : buttons->Children()) {
        if (const std::optional<Rect> rect = Pointers::VisibleRect(*button)) pieces.emplace_back(button->Name(), *rect);
    }
    return pieces;
}

using FirstView = std::tuple<Window, const char*, const char*>;

class FirstViewTest : public GameTest, public testing::WithParamInterface<FirstView> {
protected:
    // The size and the language go into the options before Launch, which reads them. The launch
    // sits in the constructor, so a test body starts with the town already in view.
    FirstViewTest() {
        const auto& [window, save, language] = GetParam();
        options.launch.width = window.width;
        options.launch.height = window.height;
        options.language = language;
        Launch(save);
        // A saved game keeps the language it was played in.
        if (std::string_view(language) == "ko") UserManager::Instance->SetLanguage("Korean");
        Play("town\nwait 1");
    }
};

TEST_P(FirstViewTest, ADistrictsSignShowsWholeOrNotAtAll) {
    // The view and the text's bounds are both in world space, so they are compared without
    // OnScreen.
    const Rect view = Camera::Main()->View();
    int whole = 0;
    for (const WorldText* text : Everywhere<WorldText>()) {
        // A sign that is not visible is fine; one that is visible must lie in the view as a whole.
        if (text->Owner().Path().find("LockSign") == std::string::npos || !text->IsVisible()) continue;
        EXPECT_TRUE(Inside(text->Bounds(), view)) << text->Owner().Path() << " \"" << text->GetText() << "\" is cut";
        ++whole;
    }
    // At 21:9 both signs beside the green are in the first view, and stand clear of the display over them.
    if (std::get<0>(GetParam()).width == 1680 && std::string_view(std::get<1>(GetParam())).empty()) {
        // Keeps the loops from passing merely because no sign was in view. Other windows may show
        // none.
        EXPECT_GE(whole, 1);
        for (const auto& [owner, piece] : TopPieces()) {
            for (const WorldText* text : Everywhere<WorldText>()) {
                if (text->IsVisible() && text->Owner().Path().find("LockSign") != std::string::npos) {
                    EXPECT_FALSE(Meet(OnScreen(*text), piece)) << owner << " covers " << text->Owner().Path();
                }
            }
        }
    }
}

TEST_P(FirstViewTest, TheDisplaysPiecesAndTheBuildingsBarsKeepApart) {
    const std::vector<std::pair<std::string, Rect>> pieces = TopPieces();
    // The three counters give at most 6 pieces, so at least 7 have to come from the top buttons.
    // Without this, a missing display would pass for want of pairs to compare.
    ASSERT_GE(pieces.size(), 13u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Starting at i + 1 looks at each pair once and never compares a piece with itself.
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            if (pieces[i].first == pieces[j].first) continue;
            EXPECT_FALSE(Meet(pieces[i].second, pieces[j].second)) << pieces[i].first << " lies on " << pieces[j].first;
        }
    }
    // The round's bar over each producing building in view, where its yields rise from.
    for (Object* track : Stage::FindAll("Track")) {
        const SpriteRenderer* bar = track->Get<SpriteRenderer>();
        // Other objects may be called Track too, so those without a renderer, and bars that are
        // not showing, are passed over.
        if (!bar || !bar->IsVisible()) continue;
        for (const auto& [owner, piece] : pieces) {
            EXPECT_FALSE(Meet(OnScreen(*bar), piece)) << owner << " covers the bar of " << track->Parent()->Path();
        }
    }
}

// The card, the present button and the markers are optional here: what is not on show cannot cover
// a bar and is skipped.
TEST_P(FirstViewTest, TheDisplaysPiecesAtTheSidesLeaveTheBuildingsBarsInSight) {
    std::vector<std::pair<std::string, Rect>> pieces;
    for (const char* path : {"HUDWorld/SpecialMission/Card", "Present/PresentButton"}) {
        const Object* piece = Sight::Visible(path);
        if (!piece) continue;
        if (const std::optional<Rect> rect = Pointers::VisibleRect(*piece)) pieces.emplace_back(path, *rect);
    }
    if (const Object* markers = Sight::Visible("HUDWorld/Markers")) {
        for (const Object* marker : markers->Children()) {
            if (!marker->IsActive()) continue;
            if (const std::optional<Rect> rect = Pointers::VisibleRect(*marker))
                pieces.emplace_back(marker->Name(), *rect);
        }
    }
    for (Object* track : Stage::FindAll("Track")) {
        const SpriteRenderer* bar = track->Get<SpriteRenderer>();
        if (!bar || !bar->IsVisible()) continue;
        for (const auto& [owner, piece] : pieces) {
            EXPECT_FALSE(Meet(OnScreen(*bar), piece)) << owner << " covers the bar of " << track->Parent()->Path();
        }
    }
}

TEST_P(FirstViewTest, NoPlotOrBuildingOfAnOpenDistrictLiesUnderTheClouds) {
    // Gathered once and used through all four looks, so these renderers must stay alive while the
    // waits below run. The clouds are looked up anew each time.
    std::vector<const Renderer*> standing;
    for (const BlockSite* site : Everywhere<BlockSite>()) {
        for (const SpriteRenderer* renderer : site->Owner().GetAllInChildren<SpriteRenderer>())
            standing.push_back(renderer);
    }
    for (const BlockRoot* block : Everywhere<BlockRoot>()) {
        for (const SpriteRenderer* renderer : block->Owner().GetAllInChildren<SpriteRenderer>()) {
            // Its shadow on the ground may pass under a cloud's edge.
            if (renderer->Owner().Name() != "Shadow") standing.push_back(renderer);
        }
    }
    // With nothing standing, the loops below would pass without comparing anything.
    ASSERT_FALSE(standing.empty());
    // The clouds drift; look at them over a few seconds.
    for (int look = 0; look < 4; ++look) {
        for (const UnopenCloud* cloud : Everywhere<UnopenCloud>()) {
            for (const SpriteRenderer* puff : cloud->Owner().GetAllInChildren<SpriteRenderer>()) {
                for (const Renderer* thing : standing) {
                    // Both bounds are in world space, so the camera plays no part and things
                    // outside the window are checked too.
                    EXPECT_FALSE(Meet(puff->Bounds(), thing->Bounds()))
                        << puff->Owner().Path() << " covers " << thing->Owner().Path();
                }
            }
        }
        // Places the looks at about 0, 1.3, 2.6 and 3.9 seconds.
        Play("wait 1.3");
    }
}

// A new town in English, with both signs beside the green, and the midgame in Korean, with its bars.
std::vector<FirstView> FirstViews() {
    std::vector<FirstView> views;
    // Four windows with three views each make 12 parameter sets.
    for (const Window& window : sizes) {
        views.emplace_back(window, "", "en");
        views.emplace_back(window, "midgame", "ko");
        views.emplace_back(window, "complete", "en");
    }
    return views;
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstViewTest, testing::ValuesIn(FirstViews()),
                         [](const testing::TestParamInfo<FirstView>& info) {
                             // Joins window, language and save: 1680 by 720 with the Korean
                             // midgame becomes "1680x720_komidgame". The names must differ within
                             // the suite, so all three parts are needed.
                             return fmt::format("{}_{}{}", Name(std::get<0>(info.param)), std::get<2>(info.param),
                                                std::get<1>(info.param));
                         });

// Sets only the size; the tests launch the game themselves, because they start from different
// saves.
class WindowTest : public GameTest, public testing::WithParamInterface<Window> {
protected:
    WindowTest() {
        options.launch.width = GetParam().width;
        options.launch.height = GetParam().height;
    }
};

TEST_P(WindowTest, TheBannerOfAnOpeningShowsBelowTheTopButtons) {
    Launch();
    Play("town");
    // Raises the banner through its event, so nothing has to be unlocked in the game first.
    UnlockAlertEvents::Show(&Assets::Get<Sprite>("Art/Icons/lock-open"), "Orchard");
    Play("wait 0.8");
    const Object* icon = Sight::Visible("UnlockBanner/Icon");
    ASSERT_TRUE(icon);
    const Rect padlock = *Pointers::VisibleRect(*icon);
    for (const auto& [owner, piece] : TopPieces())
        EXPECT_FALSE(Meet(padlock, piece)) << "the padlock lies on " << owner;
    // Over the town it stands right of the middle, where the opening's salon is not, and left of the markers' column.
    const Object* banner = Sight::Visible("UnlockBanner/Banner");
    // Uses at, which throws when the markers are missing, where an index would read past the end.
    const Object* markers = Stage::FindAll("HUDWorld/Markers").at(0);
    ASSERT_TRUE(banner);
    const Rect ribbon = *Pointers::VisibleRect(*banner);
    // Half the window's width is its middle: at 1280 the ribbon's centre must lie beyond 640.
    EXPECT_GT(ribbon.Centre().x, GetParam().width / 2.0f);
    EXPECT_LT(ribbon.max.x, markers->WorldRect().min.x);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTest, testing::ValuesIn(sizes),
                         [](const testing::TestParamInfo<Window>& info) { return Name(info.param); });

using RoomWindowTest = WindowTest;

// RoomWindowTest is another name for WindowTest. GoogleTest registers suites by name, so the room
// tests get their own list of windows, which includes 2560 by 720.
TEST_P(RoomWindowTest, ARoomFillsTheWindowWithItsOwnWallsAndFloor) {
    Launch("rooms");
    Play(
        "town\nwait 0.5\ntap BlockRoot/curl-salon\nuntil OverlayMenu/Row/OverlayRoom\ntap OverlayMenu/Row/OverlayRoom\n"
        "until HUDRoom/RoomButtons/DecorationButton 10\nwait 1");
    const Camera& camera = *Camera::Main();
    // The same size is expected at all five windows, so the camera does not zoom to fit the room
    // to a window.
    EXPECT_FLOAT_EQ(camera.size, 5.4f) << "the ceiling and the front of the floor stay in view";
    std::optional<Rect> shell;
    for (const SpriteRenderer* renderer : Everywhere<SpriteRenderer>()) {
        // A renderer without a sprite gives an empty path, which matches neither ending. The
        // reference keeps a temporary string alive to the end of the loop body.
        const std::string& sprite = renderer->sprite ? renderer->sprite->Path() : std::string();
        if (!sprite.ends_with("-wall") && !sprite.ends_with("-floor")) continue;
        // The first match starts the rectangle and later ones widen it, so it ends up spanning all
        // walls and floors found.
        shell = shell ? shell->Union(renderer->Bounds()) : renderer->Bounds();
    }
    ASSERT_TRUE(shell);
    // Here the view is the inner rectangle: the room must be at least as large as what the camera
    // sees.
    EXPECT_TRUE(Inside(camera.View(), *shell)) << "the walls and the floor reach past every edge of the view";
}

TEST_P(RoomWindowTest, TheBackButtonStandsClearOfTheDoor) {
    Launch("rooms");
    Play(
        "town\nwait 0.5\ntap BlockRoot/curl-salon\nuntil OverlayMenu/Row/OverlayRoom\ntap OverlayMenu/Row/OverlayRoom\n"
        "until HUDRoom/BackButton 10\nwait 1");
    const Object* back = Sight::Visible("HUDRoom/BackButton");
    ASSERT_TRUE(back);
    const Rect button = *Pointers::VisibleRect(*back);
    int doors = 0;
    for (const SpriteRenderer* renderer : Everywhere<SpriteRenderer>()) {
        if (!renderer->sprite || !renderer->sprite->Path().ends_with("-door")) continue;
        ++doors;
        // The button is already a screen rectangle, so the door is brought to the screen as well.
        EXPECT_FALSE(Meet(button, OnScreen(*renderer))) << renderer->sprite->Path();
    }
    // Proves that the loop really compared a door, and that the room has just one.
    EXPECT_EQ(doors, 1);
}

// 16:9, 21:9, 32:9, 4:3 and a window dragged down to 900x700.
INSTANTIATE_TEST_SUITE_P(Windows, RoomWindowTest,
                         testing::Values(Window{1280, 720}, Window{1680, 720}, Window{2560, 720}, Window{1024, 768},
                                         Window{900, 700}),
                         [](const testing::TestParamInfo<Window>& info) { return Name(info.param); });

}  // namespace
