#pragma once

#include <string>

#include "engine/base/Event.h"

class Sprite;

// Unlock banners from anywhere: an icon and a text, one at a time in the order asked. Dropped while no view listens.
class UnlockAlertEvents {
public:
    static inline Event<Sprite*, const std::string&> OnUnlockAlert;

    // The text arrives translated.
    static void Show(Sprite* icon, const std::string& text) { OnUnlockAlert.Raise(icon, text); }
};
