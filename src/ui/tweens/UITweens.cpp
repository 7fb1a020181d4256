/*
 * Plays a move, turn or scale on an object each time it is enabled and stops it on disable. The
 * base class owns the sequence: it asks the subclass for its main tween through Build, joins an
 * optional fade and then applies the looping. Tweens are registered under the owning object, which
 * is also the key they are killed by.
 */
#include "ui/tweens/UITweens.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/CanvasGroup.h"

void UITweenBase::Describe(Schema<UITweenBase>& schema) {
    schema.Field("ease", &UITweenBase::ease);
    schema.Field("isRelative", &UITweenBase::isRelative);
    schema.Field("duration", &UITweenBase::duration);
    schema.Field("loop", &UITweenBase::loop);
    schema.Field("loops", &UITweenBase::loops);
    schema.Field("loopType", &UITweenBase::loopType);
    schema.Field("fade", &UITweenBase::fade);
    schema.Field("canvasGroup", &UITweenBase::canvasGroup);
}

void UITweenBase::OnEnable() {
    // Clears what is still running on the object, so that two sequences never drive it at once.
    Tweens::Kill(&Owner());
    Sequence sequence = Tweens::Sequence(&Owner()).Append(Build());
    if (fade && canvasGroup) {
        // Each showing fades from the alpha of the first, not from wherever the last one ended.
        if (!std::exchange(alphaTaken, true)) startAlpha = canvasGroup->alpha;
        // Join runs the fade beside the main tween, not after it, and both last for duration.
        sequence = sequence.Join(Tweens::Fade(canvasGroup, 0, duration).From(startAlpha));
    }
    // The loop covers movement and fade together. Without the loop flag, the loops count is
    // ignored.
    if (loop) sequence.Loops(loops == 0 ? Tween::forever : loops, loopType);
}

void UITweenBase::OnDisable() {
    // Nothing is put back here: the object stays as the tween left it until the next enable sets
    // its start again.
    Tweens::Kill(&Owner());
}

void UIMoveTween::Describe(Schema<UIMoveTween>& schema) {
    schema.Extends<UITweenBase>();
    schema.Field("move", &UIMoveTween::move);
}

Tween UIMoveTween::Build() {
    // The position is taken on the first build only and restored on every later one. Otherwise a
    // move cut short would become the next starting point and the object would drift.
    if (!std::exchange(inited, true)) startPosition = Owner().LocalPosition();
    Owner().SetLocalPosition(startPosition);
    return Tweens::LocalMove(&Owner(), move, duration).Relative(isRelative).Ease(ease);
}

void UIRotationTween::Describe(Schema<UIRotationTween>& schema) {
    schema.Extends<UITweenBase>();
    schema.Field("useValue", &UIRotationTween::useValue);
    schema.Field("startValue", &UIRotationTween::startValue);
    schema.Field("endValue", &UIRotationTween::endValue);
}

Tween UIRotationTween::Build() {
    Tween turn = useValue ? Tweens::Rotate(&Owner(), endValue, duration).From(startValue)
                          : Tweens::Rotate(&Owner(), Vec3(0, 0, -360), duration);
    // A turn of -360 degrees ends in the orientation it began with, so it has to be played as a
    // full turn to be seen at all.
    return turn.FullTurns().Relative(isRelative).Ease(ease);
}

void UIScaleTween::Describe(Schema<UIScaleTween>& schema) {
    schema.Extends<UITweenBase>();
    schema.Field("from", &UIScaleTween::from);
    schema.Field("to", &UIScaleTween::to);
}

Tween UIScaleTween::Build() {
    // isRelative has no say in a scale.
    return Tweens::Scale(&Owner(), to, duration).From(from).Ease(ease);
}
