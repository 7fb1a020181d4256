/*
 * Small independent components: an amount label, a version label, a background scaler and a relay
 * for touches. The scaler checks the screen size on every update but works only when it has
 * changed. The relay passes touches to an ITouchState found once on its own object, and does
 * nothing if there is none.
 */
#include "ui/widgets/SmallWidgets.h"

#include <fmt/format.h>

#include "core/numbers/CustomValueManager.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace {

// Width over height of a 16:9 screen.
constexpr float reference = 1.7777778f;

std::string ShortForm(const std::string& amount) {
    // Without a manager instance the amount is shown unshortened.
    return CustomValueManager::Instance ? CustomValueManager::Instance->Parse(amount) : amount;
}

}  // namespace

void UIValueItem::Describe(Schema<UIValueItem>& schema) {
    schema.Required("countText", &UIValueItem::countText);
}

void UIValueItem::SetCount(const std::string& amount) {
    countText->SetText(ShortForm(amount));
}

void UIValueItem::SetCount(const std::string& amount, float textScale) {
    // The scale is written as a rich text tag around the amount, so it affects this text alone and
    // not the object's size.
    countText->SetText(fmt::format("<scale={}>{}</scale>", textScale, ShortForm(amount)));
}

void AppVersion::Describe(Schema<AppVersion>& schema) {
    schema.Required("text", &AppVersion::text);
}

void AppVersion::OnStart() {
    text->SetText("v" + std::string(Application::Version()));
}

void ImageStretch::Describe(Schema<ImageStretch>& schema) {
    schema.Field("activeWidth", &ImageStretch::activeWidth);
    schema.Field("activeHeight", &ImageStretch::activeHeight);
}

float ImageStretch::ScaleFor(int width, int height, bool activeWidth, bool activeHeight) {
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // 2400 x 1080 is wider, at 2.222, and gives 2.222 / 1.778 = 1.25; 1024 x 768 is narrower, at
    // 1.333, and gives 1.778 / 1.333 = 1.33. An exact 16:9 falls to the second case and gives 1.
    if (ratio > reference) return activeWidth ? ratio / reference : 1;
    return activeHeight ? reference / ratio : 1;
}

void ImageStretch::Stretch() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (width == lastScreenWidth && height == lastScreenHeight) return;
    lastScreenWidth = width;
    lastScreenHeight = height;
    // ScaleFor divides by the height. The size is already stored, so a zero height is skipped
    // until the screen changes again.
    if (height <= 0) return;
    const float scale = ScaleFor(width, height, activeWidth, activeHeight);
    Owner().SetLocalScale(Vec3(scale, scale, Owner().LocalScale().z));
}

void UITouchStateBehaviour::OnCreate() {
    touchState = Owner().Get<ITouchState>();
}

void UITouchStateBehaviour::TouchDown() {
    isClick = true;
    if (touchState) touchState->OnTouchDown();
}

void UITouchStateBehaviour::TouchUp() {
    // The click needs a TouchDown before it and is sent ahead of the up. Clearing the flag makes
    // each down good for one click at most.
    if (isClick && touchState) touchState->OnTouchClick();
    isClick = false;
    if (touchState) touchState->OnTouchUp();
}
