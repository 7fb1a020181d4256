#pragma once

#include <string>

#include "engine/base/Event.h"

// Toasts: a short text that any code can show without knowing the interface. Nothing shows while no view listens.
class TextAlertEvents {
public:
    static inline Event<const std::string&> OnTextAlertShow;

    // The text arrives translated.
    static void Show(const std::string& text);
};
