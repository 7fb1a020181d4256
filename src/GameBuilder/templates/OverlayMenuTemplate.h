#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

class Template;

// One button of a block's overlay menu.
class OverlayMenuTemplate final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<OverlayMenuTemplate>& schema);

    Template* Prefab = nullptr;
};
