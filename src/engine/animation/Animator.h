#pragma once

#include <memory>

#include "engine/scene/Component.h"

class AnimatorController;
class AnimatorPlayback;

// Plays a controller on its object and those below it. Disabling the component pauses it; deactivating the object
// sends it back to its first states and parameter values, unless it `keepsState`.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);
    void Check(ContentCheck& check) const override;

    explicit Animator(AnimatorController* controller = nullptr);
    ~Animator() override;

    AnimatorController* Controller() const { return controller; }

    // A parameter that the controller does not use is ignored, and reads as 0.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    // True until a transition has used it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    // Plays a state from its beginning, in whichever layers have it. An unknown name is a warning.
    void Play(const std::string& state);
    // Whether a layer is in that state, or has been told to play it.
    bool IsIn(std::string_view state) const;
    // Starts over and looks its objects up again, after they have been replaced. Keyed fields get their authored
    // values back first.
    void Rebind();

    // For the engine.
    static void UpdateAll();

    float speed = 1;
    bool unscaled = false;
    bool keepsState = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    // Null without a controller.
    AnimatorPlayback* Playback() const;

    AnimatorController* controller;
    mutable std::unique_ptr<AnimatorPlayback> playback;
};
