/*
 * Plays the capture feature through its buttons, from the town's camera to the files on the
 * desktop. The constructor registers a small scene and selects it in the options, which has to
 * happen before Launch. One scripted run then shoots, saves and shares, and the folders are
 * examined afterwards.
 */
#include <filesystem>

#include "engine/platform/Desktop.h"
#include "support/GameTest.h"

namespace {

using testing::SizeIs;

// The town of the preview, the real interface and the managers of the platform.
class PicturesTest : public GameTest {
protected:
    PicturesTest() {
        AddContent("Scenes/PictureCheck.json", R"({ "children": [
            { "extends": "Templates/Essential/Essential" },
            { "extends": "Templates/Scenes/Town/Cameras" },
            { "name": "Salon", "SpriteRenderer": { "sprite": "Art/Buildings/curl-salon" } },
            { "extends": "Templates/Scenes/Interface", "children": [
              { "name": "MainCanvas", "children": [ { "name": "HUDWorld", "active": true } ] } ] } ] })");
        options.scene = "PictureCheck";
    }
};

TEST_F(PicturesTest, APictureFromTheDisplayIsPreviewedThenKeptOrOpened) {
    Launch();
    Play("wait 1\ntap CaptureButton\nuntil ShootButton\ntap ShootButton\nuntil SaveButton\nexpect-no ShootButton");
    // Share is tapped after Save on the same preview, so saving must leave the preview open.
    Play("tap SaveButton\nwait 0.5\ntap ShareButton\nwait 0.5");

    const std::filesystem::path album = Desktop::PicturesFolder() + "/Tuftwick";
    std::vector<std::filesystem::path> pictures;
    for (const auto& file : std::filesystem::directory_iterator(album)) pictures.push_back(file.path());
    // Counted after both taps: sharing must not add a second picture to the album.
    ASSERT_THAT(pictures, SizeIs(1));
    EXPECT_EQ(pictures[0].extension(), ".png");
    ASSERT_THAT(Desktop::Simulated().opened, SizeIs(1));
    EXPECT_TRUE(std::filesystem::exists(Desktop::Simulated().opened[0]));
}

}  // namespace
