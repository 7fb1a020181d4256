/*
 * Lists the core module's classes for the shared type registry, one call per folder of headers.
 * RegisterGame() runs it right after the engine's own types are in. A new core class that content
 * should name needs its header here and a place in one of the lists.
 */
#include "core/RegisterCore.h"

#include "core/audio/AudioSystem.h"
#include "core/audio/GameAudioManager.h"
#include "core/backkey/BackKeyManager.h"
#include "core/backkey/BackKeySystem.h"
#include "core/bezier/BezierTransform.h"
#include "core/camera/AlphaZoomMoveBehaviour.h"
#include "core/camera/VCameraController.h"
#include "core/camera/VCameraDragMoveBehaviour.h"
#include "core/camera/VCameraZoomMoveBehaviour.h"
#include "core/faders/LoadingScreenManager.h"
#include "core/faders/ScreenFader.h"
#include "core/faders/ScreenFaderCircle.h"
#include "core/faders/ScreenFaderManager.h"
#include "core/numbers/CustomValueManager.h"
#include "core/pools/UIPoolItem.h"
#include "core/screen/SafeArea.h"
#include "core/screen/SpriteStretch.h"
#include "core/settings/GameSettings.h"
#include "core/settings/PalvexManager.h"
#include "core/time/GameDailyTimer.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "core/touch/TouchBehaviour.h"
#include "core/touch/TouchController.h"
#include "core/touch/TouchDragBehaviour.h"
#include "core/touch/TouchZoomBehaviour.h"
#include "engine/assets/TypeRegistry.h"

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<AudioSystem, GameAudioManager>();
    // IBackKeyListener stays out: it is an abstract interface, so no object of it can be created.
    types.Add<BackKeyManager, BackKeySystem>();
    types.Add<BezierTransform>();
    types.Add<AlphaZoomMoveBehaviour, VCameraController, VCameraDragMoveBehaviour, VCameraZoomMoveBehaviour>();
    types.Add<LoadingScreenManager, ScreenFader, ScreenFaderCircle, ScreenFaderManager>();
    types.Add<CustomValueManager>();
    types.Add<UIPoolItem>();
    types.Add<SafeArea, SpriteStretch, UnSafeArea>();
    types.Add<GameSettings, PalvexManager>();
    types.Add<GameDailyTimer, GameTimer, TimeManager>();
    types.Add<TouchBehaviour, TouchController, TouchDragBehaviour, TouchZoomBehaviour>();
}
