/*
 * Takes pictures through the capture manager and checks what reaches the disk, the player's alerts
 * and the desktop viewer. The fixture needs a camera and a spawned manager before a test can Pick;
 * the picture then goes to Save, which adds a file to the album, or to Share, which rewrites one
 * cache file. Alerts are gathered in the order they are shown, so a test can match them with the
 * saves.
 */
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "services/capture/GameCaptureManager.h"
#include "support/DrawingTest.h"
#include "ui/alerts/TextAlertEvents.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CaptureTest : public DrawingTest, public Tracked {
protected:
    CaptureTest() {
        AddCamera();
        Spawn(R"({ "GameCaptureManager": { "folderName": "Album", "shareName": "shared",
                                           "captureTemplate": "Templates/Services/Capture" } })");
        Frames();
        TextAlertEvents::OnTextAlertShow.Subscribe(this, [this](const std::string& text) { toasts.push_back(text); });
    }

    std::vector<std::string> toasts;
};

TEST_F(CaptureTest, TwoPicturesInOneSecondAreBothKept) {
    const std::shared_ptr<Texture> picture = GameCaptureManager::Instance->Pick();
    ASSERT_TRUE(picture);
    // The picture has its own fixed size: the drawing fixture has set the screen to 200 x 200
    // here.
    EXPECT_EQ(picture->Size(), Vec2(1920, 1080));
    GameCaptureManager::Instance->Save(picture);
    GameCaptureManager::Instance->Save(GameCaptureManager::Instance->Pick());
    Frames(2);

    const std::filesystem::path album = Desktop::PicturesFolder() + "/Album";
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(album)) names.push_back(file.path().filename());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    // Both names share the same time stem, so "X-2.png" comes before "X.png" after the sort, and
    // the later save is at index 0. Dropping the last 4 characters removes ".png".
    const std::string first = names[1], second = names[0];  // "-" sorts before ".".
    EXPECT_EQ(second, first.substr(0, first.size() - 4) + "-2.png");
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_THAT(toasts[0], HasSubstr((album / first).string()));
    EXPECT_THAT(toasts[1], HasSubstr((album / second).string()));
}

// Of a window wider than the picture, the picture keeps all that the window shows from side to side.
TEST_F(CaptureTest, APictureOfAWideWindowKeepsItsSides) {
    Spawn(R"({"position": [1.8, 0], "SpriteRenderer": {"sprite": "Test/red"}})");  // 1.3 to 2.3 of a view to 2.33.
    Screen::Resize(2520, 1080);
    const Bitmap picture = GameCaptureManager::Instance->Pick()->Read();
    Screen::Resize(Screen::defaultWidth, Screen::defaultHeight);
    const auto at = [&](float x) {
        // Maps a world x to a column. The camera shows 1 unit up and down, so 2520 / 1080 = 2.33
        // units to each side. For x = 1.5 that is (0.643 + 1) / 2 = 0.82 of the width, column 1577
        // of 1920. Row 540 is the middle one of 1080.
        const Bitmap::Pixel& pixel = picture.At(static_cast<int>((x / (2520.0f / 1080) + 1) / 2 * picture.width), 540);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    };
    EXPECT_EQ(at(1.5f), 0xff0000);
    EXPECT_EQ(at(2.2f), 0xff0000);
    EXPECT_NE(at(0), 0xff0000);
}

TEST_F(CaptureTest, SharingOpensTheOneCacheFileInTheViewer) {
    GameCaptureManager::Instance->Share(GameCaptureManager::Instance->Pick());
    GameCaptureManager::Instance->Share(GameCaptureManager::Instance->Pick());
    const std::string cached = Application::DataFolder() + "/cache/shared.png";
    // No frame runs between the calls and this check, so Share must open the viewer before it
    // returns.
    EXPECT_THAT(Desktop::Simulated().opened, ElementsAre(cached, cached));
    EXPECT_TRUE(std::filesystem::exists(cached));
}

}  // namespace
