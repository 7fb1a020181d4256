#pragma once

#include "engine/canvas/GreyOut.h"
#include "engine/canvas/Text.h"

class Material;

// What a list card changes when what it offers is locked: its texts' look, its greyed pictures and which of its two
// panels shows. The block list and the room lists share it.
struct CardLook {
    Text& name;
    Text& description;
    GreyOut* background;
    GreyOut* icon;
    Object& unlockPanel;
    Object& lockPanel;
    Material* nameOn;
    Material* descriptionOn;
    Material* off;

    void Show(bool unlocked) const {
        name.material = unlocked ? nameOn : off;
        description.material = unlocked ? descriptionOn : off;
        if (background) background->factor = unlocked ? 0 : 1;
        if (icon) icon->factor = unlocked ? 0 : 1;
        unlockPanel.SetActive(unlocked);
        lockPanel.SetActive(!unlocked);
    }
};
