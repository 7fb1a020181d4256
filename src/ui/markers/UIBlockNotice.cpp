/*
 * Puts a marker on the canvas for a block's notice and keeps it over that block. The static
 * OnBlockNoticeInited event brings the template, the block and an offset; the new marker is made
 * under the listener's object, and Init hands it the block. From OnStart on, the camera's update
 * event moves the marker, while enabling and disabling act on its animation alone.
 */
#include "ui/markers/UIBlockNotice.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/camera/CameraBrain.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/blocks/BlockNoticeBehaviour.h"

void UIBlockNoticeBehaviour::OnCreate() {
    BlockNoticeBehaviour::OnBlockNoticeInited.Subscribe(this, &UIBlockNoticeBehaviour::BlockNoticeInited);
}

void UIBlockNoticeBehaviour::OnDestroy() {
    BlockNoticeBehaviour::OnBlockNoticeInited.Unsubscribe(this, &UIBlockNoticeBehaviour::BlockNoticeInited);
}

void UIBlockNoticeBehaviour::BlockNoticeInited(Template& test, Object& actor, Vec3 offset) {
    Object& marker = test.Instantiate(&Owner());
    if (UIBlockNoti* noti = marker.Get<UIBlockNoti>()) noti->Init(actor, offset);
}

void UIBlockNoti::Describe(Schema<UIBlockNoti>& schema) {
    schema.Required("root", &UIBlockNoti::root);
    schema.Field("image1", &UIBlockNoti::image1);
    schema.Field("image2", &UIBlockNoti::image2);
}

void UIBlockNoti::Init(Object& newActor, Vec3 newOffset) {
    actor = newActor;
    offset = newOffset;
}

void UIBlockNoti::OnStart() {
    Object& pop = *root;
    // The bob goes last because it loops without end (-1): nothing appended after it would get its
    // turn.
    Sequence built = Tweens::Sequence(&Owner()).Append(Tweens::Scale(&pop, 1.0f, 0.1f).From(0.0f));
    if (Image* punched = image2) {
        built.Join(Tweens::PunchScale(&punched->Owner(), Vec3(1), 0.3f, {.vibrato = 10, .elasticity = 1}));
    }
    built.Append(Tweens::LocalMoveY(&pop, 5, 0.5f).From(0.0f).Loops(-1, Loop::BackAndForth));
    sequence = built.Reusable();
    // Removed before it is added, so a repeated start still leaves one subscription.
    CameraBrain::OnUpdated.Unsubscribe(this, &UIBlockNoti::OnCameraUpdated);
    CameraBrain::OnUpdated.Subscribe(this, &UIBlockNoti::OnCameraUpdated);
}

void UIBlockNoti::OnEnable() {
    sequence.Restart();
}

void UIBlockNoti::OnDisable() {
    sequence.Pause();
}

void UIBlockNoti::OnDestroy() {
    CameraBrain::OnUpdated.Unsubscribe(this, &UIBlockNoti::OnCameraUpdated);
}

void UIBlockNoti::OnCameraUpdated(CameraBrain&) {
    const Camera* camera = Camera::Main();
    // Without a block or a main camera the marker stays where it last was.
    if (!actor || !camera) return;
    // The offset is added in world units, before the projection, so it is not a fixed distance on
    // the screen.
    Owner().SetPosition(camera->WorldToScreen(Vec2(actor->Position() + offset)));
}
