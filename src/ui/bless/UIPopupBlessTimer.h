#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class GameBuilderIdolYarrelSettings;
class Image;
class Text;

// The blessing's time left while Dazzle sings: a countdown and a bar that empties. When the blessing ends it runs
// its authored end event, which closes the popup.
class UIPopupBlessTimer final : public Component {
public:
    static void Describe(Schema<UIPopupBlessTimer>& schema);

    // Bound to the frame's init event: shows the last tick's time left at once.
    void Init();

private:
    void OnEnable() override;
    void OnDisable() override;
    void IdolYarrelBlessTimer(const std::string& remainTime, float remainRatio);
    void IdolYarrelBlessEnded() { onBlessEnd.Raise(); }

    Handle<Image> progressImage;
    Handle<Text> progressText;
    Event<> onBlessEnd;
    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;
};

// The hair stand's display: its sparkle is on while a blessing runs. It takes the blessing's state when it starts,
// so that a blessing that outlived a relaunch or a room still sparkles, and then follows its start and end.
class UIDisplayStandBehaviour final : public Component {
public:
    static void Describe(Schema<UIDisplayStandBehaviour>& schema);

private:
    void OnStart() override;
    void OnDestroy() override;
    void IdolYarrelBlessStarted();
    void IdolYarrelBlessEnded();

    Handle<Object> blessParticle;
    GameBuilderIdolYarrelSettings* yarrelSettings = nullptr;
    bool subscribed = false;
};
