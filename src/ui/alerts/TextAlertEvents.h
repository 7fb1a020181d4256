#pragma once

#include <string>

#include "engine/base/Event.h"

// Toasts: a short text that any code can show without knowing the interface. Nothing shows while no view listens.
class TextAlertEvents {
public:
    static inline Event<const std::string&> OnTextAlertShow;
    static inline Event<const std::string&> OnReasonShow;

    // The text arrives translated.
    static void Show(const std::string& text);
    // The reason of a refused press, shown without the toast's own sound, since the refusal has sounded already.
    static void ShowReason(const std::string& text);
};
