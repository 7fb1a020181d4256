/*
 * Holds two listeners to the blessing events of a settings object. The popup listens while it is
 * enabled and copies each timer event into its text and bar; the display stand listens from its
 * start until it is destroyed and switches a particle. Both also read the current state directly,
 * because an event raised before they subscribed does not reach them.
 */
#include "ui/bless/UIPopupBlessTimer.h"

#include "core/scenes/Boot.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Object.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

void UIPopupBlessTimer::Describe(Schema<UIPopupBlessTimer>& schema) {
    schema.Required("progressImage", &UIPopupBlessTimer::progressImage);
    schema.Required("progressText", &UIPopupBlessTimer::progressText);
    schema.Field("onBlessEnd", &UIPopupBlessTimer::onBlessEnd);
    schema.Required("idolYarrelSettings", &UIPopupBlessTimer::idolYarrelSettings);
    schema.Method("Init", &UIPopupBlessTimer::Init);
}

void UIPopupBlessTimer::Init() {
    // Goes through the timer event's own handler, so the first display and the later ticks are
    // drawn alike.
    IdolYarrelBlessTimer(idolYarrelSettings->RemainTime, idolYarrelSettings->RemainRatio);
}

void UIPopupBlessTimer::OnEnable() {
    idolYarrelSettings->OnIdolYarrelBlessTimer.Subscribe(this, &UIPopupBlessTimer::IdolYarrelBlessTimer);
    idolYarrelSettings->OnIdolYarrelBlessEnded.Subscribe(this, &UIPopupBlessTimer::IdolYarrelBlessEnded);
}

// Undoes the two subscriptions of OnEnable, so a disabled popup neither redraws nor raises
// onBlessEnd.
void UIPopupBlessTimer::OnDisable() {
    idolYarrelSettings->OnIdolYarrelBlessTimer.Unsubscribe(this, &UIPopupBlessTimer::IdolYarrelBlessTimer);
    idolYarrelSettings->OnIdolYarrelBlessEnded.Unsubscribe(this, &UIPopupBlessTimer::IdolYarrelBlessEnded);
}

void UIPopupBlessTimer::IdolYarrelBlessTimer(const std::string& remainTime, float remainRatio) {
    progressText->SetText(remainTime);
    progressImage->fillAmount = remainRatio;
}

void UIDisplayStandBehaviour::Describe(Schema<UIDisplayStandBehaviour>& schema) {
    schema.Required("blessParticle", &UIDisplayStandBehaviour::blessParticle);
    schema.Required("yarrelSettings", &UIDisplayStandBehaviour::yarrelSettings);
}

void UIDisplayStandBehaviour::OnStart() {
    yarrelSettings->OnIdolYarrelBlessStarted.Subscribe(this, &UIDisplayStandBehaviour::IdolYarrelBlessStarted);
    yarrelSettings->OnIdolYarrelBlessEnded.Subscribe(this, &UIDisplayStandBehaviour::IdolYarrelBlessEnded);
    // Before boot is done the particle keeps its present state, and only the two events change it.
    subscribed = true;
    // The star stage may have bound its timer, and so raised the blessing's start, before the display was made. The
    // intro's display starts before the progress is loaded, and no blessing can run there yet.
    if (Boot::Done()) blessParticle->SetActive(yarrelSettings->RunBless());
}

void UIDisplayStandBehaviour::OnDestroy() {
    // An object destroyed before OnStart ran has nothing to undo.
    if (!subscribed) return;
    yarrelSettings->OnIdolYarrelBlessStarted.Unsubscribe(this, &UIDisplayStandBehaviour::IdolYarrelBlessStarted);
    yarrelSettings->OnIdolYarrelBlessEnded.Unsubscribe(this, &UIDisplayStandBehaviour::IdolYarrelBlessEnded);
}

void UIDisplayStandBehaviour::IdolYarrelBlessStarted() {
    blessParticle->SetActive(true);
}

void UIDisplayStandBehaviour::IdolYarrelBlessEnded() {
    blessParticle->SetActive(false);
}
