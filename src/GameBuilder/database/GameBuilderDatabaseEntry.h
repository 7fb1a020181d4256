#pragma once

#include <string>

#include "engine/assets/Asset.h"

class Sprite;

// Base of every definition, template, type entry and settings asset.
class GameBuilderDatabaseEntry : public Asset {
public:
    static void Describe(Schema<GameBuilderDatabaseEntry>& schema);
    // Its terms have texts.
    void Check(ContentCheck& check) const override;

    // Copies every authored field from another asset of the same class.
    void UpdateEntryData(const GameBuilderDatabaseEntry& newEntryData) { CopyFieldsFrom(newEntryData); }

    int ID = -1;  // Unique within its table.
    std::string entryName;
    std::string entryDisplayName;  // A term.
    Sprite* entryIcon = nullptr;
    std::string entryDescription;  // A term.
};
