#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

// One icon in five sizes. A size that content leaves out is the next smaller one, or the entryIcon.
class IconTemplate final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<IconTemplate>& schema);
    void OnLoaded() override;

    Sprite* IconSS = nullptr;
    Sprite* IconS = nullptr;
    Sprite* IconM = nullptr;
    Sprite* IconL = nullptr;
    Sprite* IconXL = nullptr;
};
