#pragma once

#include <deque>

#include "engine/scene/Component.h"

class Button;
class GameEventNotice;
class Image;
class UIPopupBehaviour;

// The launch's pictures, one after another: each is closed or muted for the day. However the popup closes (its buttons
// after the last picture, the backdrop or the back key) it raises the closed event once, which the launch waits for;
// pictures not yet shown are then left unmuted.
class UIPopupEventNotice final : public Component {
public:
    static void Describe(Schema<UIPopupEventNotice>& schema);

    void Init();
    void ClickNoWatchToday();
    void ClickClose();
    // Bound to the frame's hide event.
    void Closed();

    const GameEventNotice* Current() const { return currentEventNotice; }

private:
    void OnCreate() override;
    void Show();

    Handle<UIPopupBehaviour> popupBehaviour;
    Handle<Image> mainImage;
    Handle<Button> noWatchTodayButton;
    Handle<Button> closeButton;
    std::deque<GameEventNotice*> queue;
    GameEventNotice* currentEventNotice = nullptr;
    bool open = false;
};
