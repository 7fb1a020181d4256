/*
 * Swaps pictures and texts by the current language. Both components look up their target in
 * OnCreate, apply the language in OnEnable and then follow Localization::OnLanguageChanged until
 * OnDisable, with LocalizeEvent running the same setter again. LocalizeImage picks a sprite from
 * its list, while LocalizeVisibleLanguageText switches its Text on or off.
 */
#include "services/localize/LocalizeImage.h"

#include "engine/assets/Schema.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"

void LocalizeImageData::Describe(Schema<LocalizeImageData>& schema) {
    schema.Required("language", &LocalizeImageData::language);
    schema.Field("sprite", &LocalizeImageData::sprite);
}

void LocalizeImage::Describe(Schema<LocalizeImage>& schema) {
    schema.Field("defaultSprite", &LocalizeImage::defaultSprite);
    schema.Field("datas", &LocalizeImage::datas);
}

void LocalizeImage::OnCreate() {
    image = Owner().Get<Image>();
}

void LocalizeImage::OnEnable() {
    // Applied before subscribing, since a change of language while this was disabled raised an
    // event that it did not hear.
    SetImage();
    Localization::OnLanguageChanged.Subscribe(this, &LocalizeImage::LocalizeEvent);
}

void LocalizeImage::OnDisable() {
    Localization::OnLanguageChanged.Unsubscribe(this, &LocalizeImage::LocalizeEvent);
}

void LocalizeImage::SetImage() {
    if (!image) return;
    Sprite* shown = defaultSprite;
    // The first entry of the language decides. If its sprite is null the search still ends and the
    // default stays, even when a later entry names the same language.
    for (const LocalizeImageData& data : datas) {
        if (data.language != Localization::CurrentLanguage()) continue;
        if (data.sprite) shown = data.sprite;
        break;
    }
    image->SetSprite(shown);
}

void LocalizeVisibleLanguageText::Describe(Schema<LocalizeVisibleLanguageText>& schema) {
    schema.Required("visibleLanguage", &LocalizeVisibleLanguageText::visibleLanguage);
}

void LocalizeVisibleLanguageText::OnCreate() {
    text = Owner().Get<Text>();
}

void LocalizeVisibleLanguageText::OnEnable() {
    SetText();
    Localization::OnLanguageChanged.Subscribe(this, &LocalizeVisibleLanguageText::LocalizeEvent);
}

void LocalizeVisibleLanguageText::OnDisable() {
    Localization::OnLanguageChanged.Unsubscribe(this, &LocalizeVisibleLanguageText::LocalizeEvent);
}

void LocalizeVisibleLanguageText::SetText() {
    // Only the Text is switched, not this component, which stays subscribed and can show the text
    // again when its language returns.
    if (text) text->SetEnabled(Localization::CurrentLanguage() == visibleLanguage);
}
