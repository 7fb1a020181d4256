#pragma once

#include "GameBuilder/areas/AreaPlacement.h"
#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class GameArea;
class GameBlock;
class Template;
struct OpenAreaEntry;

// The clouds over a closed district.
struct GameOpenAreaUnopen : AreaPlacement {
    static void Describe(Schema<GameOpenAreaUnopen>& schema);

    Template* Prefab = nullptr;
    float InstallDelay = 0;  // Seconds between clearing them and building the area.
};

// A district that the player opens once a block stands.
class GameOpenArea final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameOpenArea>& schema);

    // Forget the saved record.
    void Init() { entry.Forget(); }
    void Reset() { entry.Forget(); }

    const OpenAreaEntry& Entry() const;
    // It has been opened.
    bool HasEntry() const;
    // It may be opened: its requirement block is owned.
    bool Unlocked() const;
    // Opens it.
    void Unlock();
    // Makes its object in the world, open or closed.
    void Build(bool isSkipBuild);

    Event<> OnOpenAreaUnlocked;

    Template* RootPrefab = nullptr;
    GameArea* Area = nullptr;
    GameBlock* RequirementBlock = nullptr;
    GameOpenAreaUnopen Unopen;
    float ZoomDelay = 0;  // Seconds before the camera turns to the lock sign.
    float ZoomSize = 0;
    Vec3 ZoomOffset;

private:
    RecordCache<OpenAreaEntry> entry;
};
