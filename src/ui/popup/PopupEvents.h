#pragma once

#include "engine/base/Event.h"

// The news of popups opening and closing, which the popup manager counts.
class PopupEvents {
public:
    // With the popup's useNavigation.
    static inline Event<bool> OnPopupShown;
    static void PopupShow(bool useNavigation) { OnPopupShown.Raise(useNavigation); }

    static inline Event<> OnPopupHidden;
    static void PopupHide() { OnPopupHidden.Raise(); }

    // Nothing raises this yet; it is there for whoever wants the count.
    static inline Event<int> OnPopupCountChanged;
    static void PopupCountChanged(int count) { OnPopupCountChanged.Raise(count); }
};
