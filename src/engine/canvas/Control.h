#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/input/PointerHandlers.h"

class AudioClip;

enum class ControlState { Normal, Hovered, Pressed, Disabled };

// Base of what the player presses. It swells under the pointer and dips when pressed; only the picture does, so the
// object's scale is free for tweens and animators and its hit area stays put.
class Control : public CanvasElement,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerEnterHandler,
                public IPointerExitHandler {
public:
    static void Describe(Schema<Control>& schema);

    // A control wants its sound played: its own clip, or null for the usual one. The game listens, so that its
    // effects volume applies.
    static Event<AudioClip*> OnSound;

    // One that is not interactable still stops the pointer, and a press on it is refused (engine/input/Refusal.h).
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);
    ControlState State() const { return state; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Restyle(CanvasStyle& style) const override;
    void OnAnimated() override { RefreshState(); }
    // Shakes the picture and raises the refusal, unless `refuses` is off.
    void Refuse();

    AudioClip* sound = nullptr;
    bool silent = false;
    // How much it swells and dips; 0 for a backdrop or a large panel.
    float motion = 1;
    // How grey it is drawn while not interactable; 0 for one that shows this in another way.
    float disabledGrey = 1;
    // Off for one whose not being interactable is no refusal, such as the tab or the choice already taken.
    bool refuses = true;

protected:
    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    // On every change, and whenever the control is enabled.
    virtual void OnStateChanged(ControlState) {}
    virtual void PlaySound();

private:
    void RefreshState();
    float Swell() const;

    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
    ControlState state = ControlState::Normal;
    float swellBefore = 0;
    double changedAt = 0;
    double refusedAt = -1;
};
