#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class GameBuilderUISettings;

// The main interface, which fades with the interface-active news: out during cinematics and tutorials.
class UICanvasMainBehaviour final : public Component {
public:
    static void Describe(Schema<UICanvasMainBehaviour>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UIActive(bool enable);

    Handle<CanvasGroup> canvasGroup;
    GameBuilderUISettings* uiSettings = nullptr;
};

// The same for the secondary interface, more slowly.
class UICanvasSubBehaviour final : public Component {
public:
    static void Describe(Schema<UICanvasSubBehaviour>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SubUIActive(bool enable);

    GameBuilderUISettings* uiSettings = nullptr;
    Handle<CanvasGroup> canvasGroup;
};

// Switches the interface's camera object with the interface-active news.
class UICanvasCameraBehaviour final : public Component {
public:
    static void Describe(Schema<UICanvasCameraBehaviour>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UIActive(bool enable);

    Handle<Object> root;
    GameBuilderUISettings* uiSettings = nullptr;
};
