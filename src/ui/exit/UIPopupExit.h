#pragma once

#include "engine/scene/Component.h"

// Asks whether to leave the game. Its no button closes the popup through the frame.
class UIPopupExit final : public Component {
public:
    static void Describe(Schema<UIPopupExit>& schema);

    void Init() {}
    void ClickYes();
    void ClickNo() {}
};
