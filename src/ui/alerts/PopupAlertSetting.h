#pragma once

#include <functional>
#include <string>

// What the alert asks and what its two answers do. The texts come translated.
struct PopupAlertSetting {
    std::string message;
    std::string no;
    std::function<void()> noEvent;
    std::string yes;
    std::function<void()> yesEvent;
    // Yes shows that an ad ticket will be spent in place of an advertisement.
    bool yesAd = false;
};
