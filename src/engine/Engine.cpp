/*
 * Runs the engine's frame in a fixed order and tears its systems down. Simulate advances time
 * first and then goes through input, physics, updates, animation, cameras and canvases, so each
 * stage sees what the earlier ones did. FinishFrame must follow the drawing, as it destroys
 * objects and may change the scene. Physics advances in fixed steps paid for from physicsBacklog,
 * which carries over between frames until Reset clears it.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RegisterCamera.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RegisterCanvas.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/navigation/RegisterNavigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/text/RegisterText.h"

namespace {

// Game time that has passed but is not yet a whole physics step.
float physicsBacklog = 0;

// Runs as many whole steps as the passed time covers and keeps the rest. If a step were 0.02 s, a
// 0.05 s frame would run two and leave 0.01; a very short frame may run none.
void RunPhysicsSteps() {
    for (physicsBacklog += Time::Delta(); physicsBacklog >= Time::physicsStep; physicsBacklog -= Time::physicsStep) {
        Lifecycle::Run(Lifecycle::Phase::PhysicsUpdate);
        Physics::Step();
        RoutineState::ResumeDue(Wait::Phase::PhysicsStep);
    }
}

}  // namespace

void Engine::RegisterTypes(TypeRegistry& types) {
    types.Add<LayerSettings>();
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavigationTypes(types);
    RegisterCameraTypes(types);
    RegisterTextTypes(types);
    RegisterAudioTypes(types);
    RegisterRenderTypes(types);
    RegisterCanvasTypes(types);
}

void Engine::Simulate(float realSeconds) {
    Time::Advance(realSeconds);
    Audio::Update(realSeconds);
    Input::BeginFrame();
    Pointers::Dispatch();
    // Comes before physics and Update, so that new components have started before either reaches
    // them.
    Lifecycle::StartNewcomers();
    RunPhysicsSteps();
    Lifecycle::Run(Lifecycle::Phase::Update);
    RoutineState::ResumeDue(Wait::Phase::Frame);
    Tweens::Update();
    Animator::UpdateAll(Camera::Views());
    // Whatever appeared during this frame starts before it is first drawn.
    Lifecycle::StartNewcomers();
    // Follows animation and precedes the cameras, so components can react to animated poses and
    // the cameras see the result.
    Lifecycle::Run(Lifecycle::Phase::LateUpdate);
    CameraBrain::UpdateAll();
    ParticleEmitter::AdvanceAll();
    Canvas::UpdateAll();
    Rendering::ReportChanges();
}

void Engine::FinishFrame() {
    RoutineState::ResumeDue(Wait::Phase::EndOfFrame);
    // Held back until after the drawing, so objects doomed during the frame last through it.
    Lifecycle::DestroyDoomed();
    Scenes::ChangeIfDue();
}

void Engine::SetPaused(bool paused) {
    Lifecycle::Pause(paused);
}

void Engine::Quit() {
    // Components are told while their objects still exist; Reset then destroys them.
    Lifecycle::Quit();
    Reset();
}

void Engine::Reset() {
    // Goes first, so that components being destroyed still find the systems as they were.
    Lifecycle::DestroyScene(true);
    Scenes::Reset();
    Tweens::Reset();
    Audio::Reset();
    Input::Reset();
    Pointers::Reset();
    Localization::Reset();
    Time::Reset();
    physicsBacklog = 0;
}
