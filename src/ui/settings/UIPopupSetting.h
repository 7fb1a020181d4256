#pragma once

#include "core/pools/IPoolItem.h"
#include "engine/scene/Component.h"

class Button;
class Material;
class Slider;
class Text;
struct SettingEntry;

namespace Palvex::Util {
class UIPoolItem;
}

// The two volumes, the languages, and the terms and privacy pages.
class UIPopupSetting final : public Component {
public:
    static void Describe(Schema<UIPopupSetting>& schema);

    void Init();
    // For the drop-down; an index that names no language does nothing.
    void ChangeLanguage(int index);
    void Terms();
    void Privacy();

private:
    void OnCreate() override;

    Handle<Palvex::Util::UIPoolItem> languagePool;
    Handle<Button> termsButton;
    Handle<Button> privacyButton;
    const SettingEntry* entry = nullptr;
};

// One language of the list, named in its own language; the current one is lit and cannot be pressed.
class UIItemLanguage final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemLanguage>& schema);

    void SetPoolItemData(const PoolItemData& data) override;
    void WakeUp() override;
    void Sleep() override;
    void ClickLanguage();
    void LocalizeEvent() { Init(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Init();

    Handle<Button> button;
    Handle<Text> languageText;
    Material* offTextMaterial = nullptr;
    Material* onTextMaterial = nullptr;
    std::string language;
};

// A volume slider: the music's or the effects'.
class BGMSlider final : public Component {
public:
    static void Describe(Schema<BGMSlider>& schema);
    void ValueChanged(float value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Handle<Slider> slider;
};

class SFXSlider final : public Component {
public:
    static void Describe(Schema<SFXSlider>& schema);
    void ValueChanged(float value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Handle<Slider> slider;
};
