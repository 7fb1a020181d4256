/*
 * Shows the tunes as rows that can be played, bought and marked as favourites. Enabling the pool
 * fills it from the settings' list; a row is given its tune by SetPoolItemData and then draws and
 * subscribes in WakeUp, so the tune has to come first. Presses go to GameBuilderMusicSettings, and
 * its change event comes back to the rows, which is how the play buttons and bars of both the old
 * and the new tune are updated.
 */
#include "ui/music/UIPopupBGM.h"

#include <fmt/core.h>

#include <cmath>

#include "GameBuilder/items/GameCurrency.h"
#include "GameBuilder/music/GameBGM.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "core/numbers/CustomValueManager.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/text/Localization.h"
#include "ui/music/GameBuilderMusicSettings.h"

namespace {

// Local x of the length text on the bar, for the tune that plays and for the others.
constexpr float playingTextX = 0;
constexpr float restingTextX = -120;

// "mm:ss", as a tune's length reads.
std::string MinutesAndSeconds(float seconds) {
    // Rounded to whole seconds before it is split, so 59.6 reads "01:00" and not "00:60". A
    // negative length reads "00:00", and an hour reads "60:00", as minutes are not carried over.
    const int whole = static_cast<int>(std::lround(std::max(seconds, 0.0f)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

bool IsPlaying(const GameBuilderMusicSettings& settings, const GameBGM* bgm) {
    return bgm && settings.PlayBGMId() == bgm->ID;
}

}  // namespace

void UIPopupBGM::Describe(Schema<UIPopupBGM>& schema) {
    schema.Method("Init", &UIPopupBGM::Init);
}

void UIPoolBGM::Describe(Schema<UIPoolBGM>& schema) {
    schema.Extends<UIPoolItem>();
    schema.Required("musicSettings", &UIPoolBGM::musicSettings);
}

void UIPoolBGM::OnEnable() {
    Fill(musicSettings->BGMs);
}

void UIBGMProgressBar::Describe(Schema<UIBGMProgressBar>& schema) {
    schema.Extends<UIProgressBar>();
    schema.Required("musicSettings", &UIBGMProgressBar::musicSettings);
    schema.Field("offTextMaterial", &UIBGMProgressBar::offTextMaterial);
    schema.Field("onTextMaterial", &UIBGMProgressBar::onTextMaterial);
}

void UIBGMProgressBar::BGM(GameBGM* value) {
    // Stored before Init, because Show compares it with the playing id. A null tune or one without
    // a clip reads "00:00".
    bgm = value;
    Text(MinutesAndSeconds(bgm && bgm->AudioClip ? bgm->AudioClip->Length() : 0));
    Init();
}

void UIBGMProgressBar::OnEnable() {
    musicSettings->OnMusicBGMTimer.Subscribe(this, &UIBGMProgressBar::Timer);
    musicSettings->OnMusicBGMChanged.Subscribe(this, &UIBGMProgressBar::Changed);
}

void UIBGMProgressBar::OnDisable() {
    musicSettings->OnMusicBGMTimer.Unsubscribe(this, &UIBGMProgressBar::Timer);
    musicSettings->OnMusicBGMChanged.Unsubscribe(this, &UIBGMProgressBar::Changed);
}

void UIBGMProgressBar::Show(float seconds) {
    const bool playing = IsPlaying(*musicSettings, bgm);
    const float alpha = playing ? 1 : 0;
    if (bgImage) Tweens::Fade(bgImage, alpha, seconds);
    Tweens::Fade(progressImage, alpha, seconds);
    // Emptied at once while the fade still runs, so no old position is left for the next time this
    // tune plays.
    if (!playing) Progress(0);
    if (progressText) {
        Tweens::LocalMoveX(&progressText->Owner(), playing ? playingTextX : restingTextX, seconds);
        // The material changes at once while the text slides; if none is set for this state, the
        // text keeps the one it has.
        if (Material* material = playing ? onTextMaterial : offTextMaterial) progressText->material = material;
    }
}

void UIBGMProgressBar::Timer(float totalTime, float currentTime) {
    // A length of zero or less becomes 1, so the bar's maximum is always above zero.
    Max(totalTime > 0 ? totalTime : 1);
    // The event reaches the bars of all enabled rows, so those of the other tunes set themselves
    // to 0.
    Progress(IsPlaying(*musicSettings, bgm) ? currentTime : 0);
}

void UIItemBGM::Describe(Schema<UIItemBGM>& schema) {
    schema.Required("titleText", &UIItemBGM::titleText);
    schema.Required("progressBar", &UIItemBGM::progressBar);
    schema.Required("purchaseButton", &UIItemBGM::purchaseButton);
    schema.Required("lockButton", &UIItemBGM::lockButton);
    schema.Required("favoritesButtonOff", &UIItemBGM::favoritesButtonOff);
    schema.Required("favoritesButtonOn", &UIItemBGM::favoritesButtonOn);
    schema.Required("playButton", &UIItemBGM::playButton);
    schema.Required("musicSettings", &UIItemBGM::musicSettings);
    schema.Method("ClickFavoritesOff", &UIItemBGM::ClickFavoritesOff);
    schema.Method("ClickFavoritesOn", &UIItemBGM::ClickFavoritesOn);
    schema.Method("ClickPlay", &UIItemBGM::ClickPlay);
}

void UIItemBGM::SetPoolItemData(const PoolItemData& holder) {
    data = holder.Value<GameBGM*>();
}

void UIItemBGM::WakeUp() {
    // Reads data straight away, so the tune must already be set.
    Init();
    musicSettings->OnMusicBGMChanged.Subscribe(this, &UIItemBGM::PlayChanged);
    data->OnBGMPurchased.Subscribe(this, &UIItemBGM::Init);
}

// Called by both Sleep and OnDestroy, so it may run twice, or on a row that was never given a
// tune; hence the test of data.
void UIItemBGM::Unsubscribe() {
    musicSettings->OnMusicBGMChanged.Unsubscribe(this, &UIItemBGM::PlayChanged);
    if (data) data->OnBGMPurchased.Unsubscribe(this, &UIItemBGM::Init);
}

// Redraws the whole row, and so serves a purchase and a change of favourite as well as the first
// showing.
void UIItemBGM::Init() {
    const bool owned = data->HasEntry();
    // A tune not owned shows neither favourite button; an owned one shows exactly one of the two.
    const bool favourite = owned && data->IsFavorites();
    titleText->SetText(Localization::Translate(data->entryDisplayName));
    progressBar->BGM(data);
    lockButton->SetActive(!owned);
    favoritesButtonOff->Owner().SetActive(owned && !favourite);
    favoritesButtonOn->Owner().SetActive(favourite);
    favoritesButtonOff->onClick.Subscribe(this, &UIItemBGM::ClickFavoritesOff);
    favoritesButtonOn->onClick.Subscribe(this, &UIItemBGM::ClickFavoritesOn);
    playButton->onClick.Subscribe(this, &UIItemBGM::ClickPlay);
    PlayChanged();
    purchaseButton->Owner().SetActive(!owned);
    // The row passes itself as the listener, through which the button reaches GetEnabled,
    // GetPurchased, SetCost and Buy.
    if (!owned) purchaseButton->Initialize(this);
}

void UIItemBGM::PlayChanged() {
    // Off for the tune already playing, so a press cannot start it over; the next change event
    // frees the button again.
    playButton->SetInteractable(data->HasEntry() && !IsPlaying(*musicSettings, data));
}

bool UIItemBGM::GetEnabled() {
    return data->Buyable();
}

bool UIItemBGM::GetPurchased() {
    return data->HasEntry();
}

void UIItemBGM::SetCost(Image& icon, Text& text) {
    // A tune owned from the start, or one with no currency, has no price, and the icon and text
    // are left untouched.
    if (data->StartHave || !data->CostCurrency) return;
    icon.Owner().SetActive(true);
    icon.SetSprite(data->CostCurrency->IconTemplate ? data->CostCurrency->IconTemplate->IconM : nullptr);
    text.SetText(CustomValueManager::Instance->Parse(data->CostAmount));
}

void UIItemBGM::Buy() {
    // No redraw is needed here, as OnBGMPurchased runs Init.
    data->Buy();
}

// The buttons are named for the state they show, so pressing the "off" one switches the favourite
// on.
void UIItemBGM::ClickFavoritesOff() {
    musicSettings->SetFavoritesBGM(*data, true);
    Init();
}

void UIItemBGM::ClickFavoritesOn() {
    musicSettings->SetFavoritesBGM(*data, false);
    // The settings refuse to drop the last favourite. Init reads the state back, so the switch
    // then simply stays on.
    Init();
}

void UIItemBGM::ClickPlay() {
    if (data->HasEntry()) musicSettings->PlayBGM(*data);
}
