#pragma once

#include "engine/base/Event.h"

// The news that the guide pointers follow.
struct GuideEvents {
    // A tab of the product list was chosen, by its index.
    static inline Event<int> OnHairTabClicked;
    static void HairTabClick(int tabId) { OnHairTabClicked.Raise(tabId); }
};
