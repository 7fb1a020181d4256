/*
 * Fills the type registry layer by layer, from the engine up to the launch's own controllers, and
 * then installs the hooks through which the core reaches the layers above. It has to run before
 * the content is loaded, as main does it. The hooks are a pointer to a static object and a pointer
 * to a function, so both stay valid once registration has returned.
 */
#include "launch/RegisterGame.h"

#include <string>
#include <utility>

#include "GameBuilder/RegisterGameBuilder.h"
#include "GameBuilder/user/UserManager.h"
#include "core/RegisterCore.h"
#include "core/scenes/Boot.h"
#include "core/time/GameDailyTimer.h"
#include "core/time/IClockSettings.h"
#include "devtools/RegisterDevtools.h"
#include "engine/Engine.h"
#include "engine/assets/TypeRegistry.h"
#include "launch/GameBuilderEssential.h"
#include "launch/IntroController.h"
#include "launch/LogoController.h"
#include "launch/MainController.h"
#include "launch/RoomController.h"
#include "minigames/RegisterMinigames.h"
#include "services/RegisterServices.h"
#include "tutorial/RegisterTutorial.h"
#include "ui/RegisterUI.h"
#include "world/RegisterWorld.h"

namespace {

// The daily timer reads and resets the saved progress of the moment, which a cloud load or a restart replaces.
class SavedDailyReset final : public IDailyReset {
public:
    std::string AccessDate() const override { return UserManager::Instance->AccessDate(); }
    void ResetDaily() override { UserManager::Instance->ResetDaily(); }
};

// Hands the core what it needs of the layers above it.
void ConnectCore() {
    // Static because the core keeps its bare address; an ordinary local would be gone when this
    // function returns.
    static SavedDailyReset savedProgress;
    GameDailyTimer::savedProgress = &savedProgress;
    // The function itself is handed over, not its result, so each question gets the answer of the
    // moment: false before the boot and again after a Clear.
    Boot::booted = &GameBuilderEssential::Booted;
}

}  // namespace

void RegisterGame() {
    static bool done = false;
    // exchange returns the old value: the first call gets false and goes on, a second gets true
    // and leaves.
    if (std::exchange(done, true)) return;

    TypeRegistry& types = TypeRegistry::Get();
    Engine::RegisterTypes(types);
    RegisterCoreTypes(types);
    RegisterGameBuilderTypes(types);
    RegisterWorldTypes(types);
    RegisterServicesTypes(types);
    RegisterUITypes(types);
    RegisterDevtoolsTypes(types);
    RegisterMinigamesTypes(types);
    RegisterTutorialTypes(types);
    types.Add<GameBuilderEssential, IntroController, LogoController, MainController, RoomController>();
    ConnectCore();
}
