/*
 * Runs an endless back-and-forth tint on a graphic while switched on. OnEnable passes the stored
 * flag through IsOn again, so each enabling restarts the pulse from colorFrom.
 */
#include "ui/bless/UIColorPulseController.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Graphic.h"

void UIColorPulseController::Describe(Schema<UIColorPulseController>& schema) {
    schema.Required("graphic", &UIColorPulseController::graphic);
    schema.Field("colorFrom", &UIColorPulseController::colorFrom);
    schema.Field("colorTo", &UIColorPulseController::colorTo);
    schema.Field("duration", &UIColorPulseController::duration);
    schema.Field("isOn", &UIColorPulseController::isOn);
}

void UIColorPulseController::IsOn(bool on) {
    isOn = on;
    // An endless tint left running would overwrite the colour reset below.
    Tweens::Kill(graphic.Get());
    graphic->color = colorFrom;
    graphic->Owner().SetActive(on);
    if (on)
        Tweens::Tint(graphic.Get(), colorTo, duration).Ease(Ease::InOutSine).Loops(Tween::forever, Loop::BackAndForth);
}
