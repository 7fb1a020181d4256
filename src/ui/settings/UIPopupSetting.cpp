/*
 * Runs the settings popup: a list of languages, two volume sliders and the buttons for the terms
 * and privacy pages. Init fills the pool with language strings; a row takes one through
 * SetPoolItemData, draws itself in WakeUp and passes a press on to UserManager. Awake rows listen
 * to Localization::OnLanguageChanged, so a change redraws both the row that was current and the
 * one that now is. The sliders work apart from the popup, reading their volume from
 * GameAudioManager when enabled and writing it back when moved.
 */
#include "ui/settings/UIPopupSetting.h"

#include <algorithm>

#include "GameBuilder/user/UserManager.h"
#include "core/audio/GameAudioManager.h"
#include "core/pools/UIPoolItem.h"
#include "core/settings/PalvexManager.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/text/Localization.h"

void UIPopupSetting::Describe(Schema<UIPopupSetting>& schema) {
    schema.Required("languagePool", &UIPopupSetting::languagePool);
    schema.Required("termsButton", &UIPopupSetting::termsButton);
    schema.Required("privacyButton", &UIPopupSetting::privacyButton);
    schema.Method("Init", &UIPopupSetting::Init);
    schema.Method("ChangeLanguage", &UIPopupSetting::ChangeLanguage);
    schema.Method("Terms", &UIPopupSetting::Terms);
    schema.Method("Privacy", &UIPopupSetting::Privacy);
}

void UIPopupSetting::OnCreate() {
    termsButton->onClick.Subscribe(this, &UIPopupSetting::Terms);
    privacyButton->onClick.Subscribe(this, &UIPopupSetting::Privacy);
}

void UIPopupSetting::Init() {
    // Points into UserManager's own state and owns nothing. ChangeLanguage tests it for null, so
    // it also marks that Init has run.
    entry = &UserManager::Instance->s.setting;
    languagePool->Fill(Localization::Languages());
}

void UIPopupSetting::ChangeLanguage(int index) {
    if (!entry) return;
    const std::vector<std::string> languages = Localization::Languages();
    // With three languages, 0 to 2 pass while -1 and 3 return. The test for negatives must come
    // before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(languages.size())) return;
    UserManager::Instance->SetLanguage(languages[static_cast<std::size_t>(index)]);
}

void UIPopupSetting::Terms() {
    if (PalvexManager::Instance) PalvexManager::Instance->OpenTerms();
}

void UIPopupSetting::Privacy() {
    if (PalvexManager::Instance) PalvexManager::Instance->OpenPrivacy();
}

void UIItemLanguage::Describe(Schema<UIItemLanguage>& schema) {
    schema.Required("button", &UIItemLanguage::button);
    schema.Required("languageText", &UIItemLanguage::languageText);
    schema.Field("offTextMaterial", &UIItemLanguage::offTextMaterial);
    schema.Field("onTextMaterial", &UIItemLanguage::onTextMaterial);
    schema.Method("ClickLanguage", &UIItemLanguage::ClickLanguage);
}

void UIItemLanguage::OnCreate() {
    button->onClick.Subscribe(this, &UIItemLanguage::ClickLanguage);
}

// A row can be destroyed while still awake, without a Sleep first; its handler would then outlive
// it.
void UIItemLanguage::OnDestroy() {
    Localization::OnLanguageChanged.Unsubscribe(this, &UIItemLanguage::LocalizeEvent);
}

void UIItemLanguage::SetPoolItemData(const PoolItemData& data) {
    language = data.Value<std::string>();
}

// The language must already be set through SetPoolItemData, because Init compares and translates
// it straight away.
void UIItemLanguage::WakeUp() {
    Init();
    Localization::OnLanguageChanged.Subscribe(this, &UIItemLanguage::LocalizeEvent);
}

void UIItemLanguage::Sleep() {
    Localization::OnLanguageChanged.Unsubscribe(this, &UIItemLanguage::LocalizeEvent);
}

void UIItemLanguage::Init() {
    const bool current = language == Localization::CurrentLanguage();
    languageText->SetText(Localization::TranslateInto(language, "LanguageName"));
    languageText->material = current ? onTextMaterial : offTextMaterial;
    // Set both ways on each redraw, so the row that stops being current can be pressed again.
    button->SetInteractable(!current);
}

void UIItemLanguage::ClickLanguage() {
    // Checked again here because this method is also registered in the schema and can be reached
    // without the button's own block.
    if (language != Localization::CurrentLanguage()) UserManager::Instance->SetLanguage(language);
}

namespace {

// Finds the Slider on the same object as the volume component. The result may be empty, which is
// why the callers test it before use.
template <class Volume>
Handle<Slider> SliderOf(Volume& volume) {
    // The word template is needed because the type of Owner() depends on Volume; without it the
    // compiler would read the < as a comparison.
    return volume.Owner().template Get<Slider>();
}

}  // namespace

void BGMSlider::Describe(Schema<BGMSlider>& schema) {
    schema.Method("ValueChanged", &BGMSlider::ValueChanged);
}

void BGMSlider::OnCreate() {
    slider = SliderOf(*this);
}

void BGMSlider::OnEnable() {
    // Notify::No moves the knob without raising onChanged, so showing the stored volume does not
    // write it back through ValueChanged.
    if (slider && GameAudioManager::Instance) slider->SetValue(GameAudioManager::Instance->BGMVolume(), Notify::No);
}

void BGMSlider::OnStart() {
    if (slider) slider->onChanged.Subscribe(this, &BGMSlider::ValueChanged);
}

void BGMSlider::ValueChanged(float value) {
    if (GameAudioManager::Instance) GameAudioManager::Instance->SetBGMVolume(value);
}

void SFXSlider::Describe(Schema<SFXSlider>& schema) {
    schema.Method("ValueChanged", &SFXSlider::ValueChanged);
}

void SFXSlider::OnCreate() {
    slider = SliderOf(*this);
}

void SFXSlider::OnEnable() {
    if (slider && GameAudioManager::Instance) slider->SetValue(GameAudioManager::Instance->SFXVolume(), Notify::No);
}

void SFXSlider::OnStart() {
    if (slider) slider->onChanged.Subscribe(this, &SFXSlider::ValueChanged);
}

void SFXSlider::ValueChanged(float value) {
    if (GameAudioManager::Instance) GameAudioManager::Instance->SetSFXVolume(value);
}
