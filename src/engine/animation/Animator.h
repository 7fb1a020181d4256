#pragma once

#include <memory>
#include <span>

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

    // For the engine. `views` are the parts of the world that are seen.
    static void UpdateAll(std::span<const Rect> views);

    float speed = 1;
    bool unscaled = false;
    bool keepsState = false;
    // While what is drawn below it lies outside every view, it writes no keyed values and advances only every few
    // frames, by all the time since; it still changes state and raises events, and shows where it is as it comes
    // near. Only for keys that move, turn and scale what they draw a little way.
    bool cullsUnseen = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsSeen(std::span<const Rect> views) const;
    // How far from its object anything drawn below it reaches.
    float MeasureReach() const;
    // Null without a controller.
    AnimatorPlayback* Playback() const;

    AnimatorController* controller;
    mutable std::unique_ptr<AnimatorPlayback> playback;
    // Measured once it has shown itself; below zero until then.
    float reach = -1;
    // While unseen: the frames until it advances, and the time it has gathered for then.
    int framesToSkip = 0;
    float skippedSeconds = 0;
    bool wasUnseen = false;
};
