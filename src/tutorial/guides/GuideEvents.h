#pragma once

#include "engine/base/Event.h"

// The news that the guide pointers follow.
struct GuideEvents {
    // A tab of the product list was chosen.
    static Event<int> OnHairTabClick;
    static void HairTabClick(int tabId) { OnHairTabClick.Raise(tabId); }
};
