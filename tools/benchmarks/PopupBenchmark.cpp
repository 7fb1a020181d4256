#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/base/TempFolder.h"
#include "engine/platform/Folders.h"
#include "playtest/Driver.h"

namespace {

// The first opening of a popup in the finished town, 1280 x 720: the tap on its control, which opens it as the press
// ends, and the frame after. Each run launches the game afresh, so that nothing of the popup was made before.
void FirstOpening(benchmark::State& state, std::string_view control) {
    const std::filesystem::path content = Folders::ShippedContent();
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder data;
        DriverOptions options;
        options.launch.settings.dataFolder = data.Path();
        options.launch.contentFolder = content;
        options.saveFile = content.parent_path() / "tests/saves/complete.json";
        {
            Driver driver(options);
            driver.WaitForTown();
            driver.Wait(1);
            state.ResumeTiming();
            if (control == "Escape") {
                driver.PressKey(Key::Escape);
            } else {
                driver.Press(control);
            }
            driver.Frame();
            state.PauseTiming();
            driver.Quit();
        }
        state.ResumeTiming();
    }
}

#define FIRST_OPENING(name, control) \
    BENCHMARK_CAPTURE(FirstOpening, name, control)->Iterations(3)->Unit(benchmark::kMillisecond)

FIRST_OPENING(Build, "HUDWorld/BuildButton");
FIRST_OPENING(Wigs, "HUDWorld/WigsButton");
FIRST_OPENING(Shop, "TopButtons/ShopButton");
FIRST_OPENING(Quests, "TopButtons/QuestButton");
FIRST_OPENING(Notices, "TopButtons/NoticeButton");
FIRST_OPENING(Collections, "TopButtons/CollectionButton");
FIRST_OPENING(SideMenu, "TopButtons/MenuButton");
FIRST_OPENING(Capture, "TopButtons/CaptureButton");
FIRST_OPENING(Settings, "TopButtons/SettingButton");
FIRST_OPENING(Present, "Present/PresentButton");
FIRST_OPENING(SpecialOrder, "SpecialMission/Card");
FIRST_OPENING(GemShop, "Counters/GemCounter");
FIRST_OPENING(Exit, "Escape");

}  // namespace
