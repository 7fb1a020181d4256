/*
 * Sets up a simulated engine over the shipped content before each test and takes it down
 * afterwards, gathering the errors logged in between. The sink installed by the constructor fills
 * `errors`, which Spawn quotes when a template cannot be found, TakeErrors empties, and the
 * destructor requires to be empty. Frames moves the clock and the engine in equal steps, so tests
 * never wait in real time.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "launch/RegisterGame.h"

EngineTest::EngineTest() {
    earlierSink = Log::Redirect([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    RegisterGame();
    Random::Seed(1);
    Clock::Simulate();
    Screen::Resize(Screen::defaultWidth, Screen::defaultHeight);
    Application::Configure({.dataFolder = data.Path()});
    Desktop::Simulate({.picturesFolder = data.Path() + "/Pictures"});
    Assets::Open({ProjectPath("content")});
}

// The earlier sink goes back only after the engine, preferences and assets are closed, so errors
// logged during closing still count. It must go back, since the test's own sink captures `this`.
EngineTest::~EngineTest() {
    Engine::Reset();
    Prefs::Close();
    Assets::Close();
    Log::Redirect(earlierSink);
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::AddContent(std::string_view file, std::string_view text) {
    content.Write(file, text);
    AssetStore::Get().Index(content.Path());
}

Object& EngineTest::Spawn(std::string_view json, Object* parent) {
    // A new path for each call (Spawned/Object1, then Object2), because content that is already
    // loaded is not replaced.
    const std::string path = fmt::format("Spawned/Object{}", ++spawned);
    AddContent(path + ".json", json);
    const Template* made = Assets::Find<Template>(path);
    if (!made) throw std::runtime_error(errors.empty() ? "not a template" : errors.back());
    return made->Instantiate(parent);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Clock::Advance(1.0 / 60);
        Engine::Simulate(1.0f / 60);
        Engine::FinishFrame();
    }
}

void EngineTest::Wait(float seconds) {
    // Rounded to the nearest frame: 1.05 s runs 63 frames.
    Frames(static_cast<int>(std::lround(seconds * 60)));
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}
