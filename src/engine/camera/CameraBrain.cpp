/*
 * Each frame, UpdateAll has the enabled brains advance the live virtual camera and copy its centre
 * and size to the Camera on their own object. When the live camera changes, the last output
 * becomes the start of a blend, and the new camera goes on moving while the blend runs towards it.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Guard.h"
#include "engine/base/LiveList.h"
#include "engine/base/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"

namespace {

LiveList<CameraBrain> brains;

}  // namespace

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
    schema.Field("blendSeconds", &CameraBrain::blendSeconds);
    schema.Field("blendEase", &CameraBrain::blendEase);
}

void CameraBrain::Check(ContentCheck& check) const {
    check.Require(Owner().Get<Camera>() != nullptr, {}, "needs a Camera on its object");
}

Camera& CameraBrain::Output() const {
    return Owner().Require<Camera>();
}

void CameraBrain::UpdateAll() {
    brains.ForEach([](CameraBrain& brain) {
        Guard([&] { brain.Drive(); }, [&] { return "The camera brain of " + brain.Owner().Path(); });
    });
}

void CameraBrain::OnEnable() {
    brains.Add(this);
    // Without this, a brain enabled again could blend from the shot it had when it was disabled.
    Cut();
}

void CameraBrain::OnDisable() {
    brains.Remove(this);
}

void CameraBrain::Drive() {
    if (VirtualCamera* live = VirtualCamera::Live()) Show(*live);
    // Raised even with no live virtual camera; the brain then leaves its Camera as it was.
    OnUpdated.Raise(*this);
}

void CameraBrain::Show(VirtualCamera& live) {
    // From what is on screen, so that a blend that interrupts another makes no jump.
    if (std::exchange(shown, live) != &live) {
        blendStart = output;
        blendElapsed = 0;
        blendLength = blendSeconds;
    }
    // With a length of 0, IsBlending is false and the live shot shows at once. This also ends a
    // blend already under way.
    if (std::exchange(cuts, false)) blendLength = 0;

    Camera& camera = Output();
    live.Advance(Time::Delta(), camera.Aspect());
    output = {live.Owner().Position(), live.size};
    if (IsBlending()) blendElapsed += Time::Delta();
    // Asked again because the step above may have ended the blend. It also keeps the division from
    // a length of 0.
    if (IsBlending()) {
        const float share = Eased(blendEase, blendElapsed / blendLength);
        output = {Lerp(blendStart.centre, output.centre, share), Lerp(blendStart.size, output.size, share)};
    }
    Owner().SetPosition(output.centre);
    camera.size = output.size;
}
