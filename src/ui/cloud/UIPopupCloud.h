#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Button;

// Signs in, copies the progress to the cloud folder, or replaces it with the copy there and starts the game again.
// While a call runs the screen is covered and the buttons do nothing.
class UIPopupCloud final : public Component {
public:
    static void Describe(Schema<UIPopupCloud>& schema);

    void Init() { SetUI(); }
    void SetUI();
    void SocialLogin();
    void LoadCloud();
    void SaveCloud();

    bool IsBusy() const { return busy; }

    // Covers the screen, copies the progress to the cloud, says how it went and uncovers; then `done`.
    static void SaveProgress(std::function<void()> done = {});

private:
    void OnCreate() override;
    void Loaded(bool success, const std::string& text);
    void Finish(const char* term);

    Handle<Object> rootGPGS;
    Handle<Object> rootGameCenter;
    Handle<Button> btnGPGSLogin;
    Handle<Button> btnGPGSLoadCloud;
    Handle<Button> btnGPGSSaveCloud;
    Handle<Button> btnGCLogin;
    Handle<Button> btnGCLoadCloud;
    Handle<Button> btnGCSaveCloud;

    bool busy = false;
};
