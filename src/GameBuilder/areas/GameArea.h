#pragma once

#include <vector>

#include "GameBuilder/areas/AreaPlacement.h"
#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class DecorationTemplate;
class GameBlock;
class GameBreakPoint;
class Template;

// The cover of a block's area.
struct GameAreaUnopen {
    static void Describe(Schema<GameAreaUnopen>& schema);

    float InstallDelay = 0;  // Seconds that the build waits for it to clear.
};

struct GameAreaDecoration : AreaPlacement {
    static void Describe(Schema<GameAreaDecoration>& schema);

    DecorationTemplate* Template = nullptr;
    float InstallDelay = 0;  // Seconds waited after placing it.
    bool UseParallax = false;
    bool UseParallaxX = false;
    bool UseParallaxY = false;
    float ParallaxFactor = 0;
    bool UseAction = false;
};

struct GameAreaBreakPoint {
    static void Describe(Schema<GameAreaBreakPoint>& schema);

    GameBreakPoint* BreakPoint = nullptr;
};

// Marks the plot of a block that is not owned yet.
struct GameAreaBlockSite : AreaPlacement {
    static void Describe(Schema<GameAreaBlockSite>& schema);

    Template* Prefab = nullptr;
    ::Color Color = ::Color::Clear();
    Vec3 InstallScale{1};
    GameBlock* TargetBlock = nullptr;
};

// What a district or a block puts into the world when it opens.
class GameArea final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameArea>& schema);
    void Check(ContentCheck& check) const override;

    // Has the town start its break points and mark its empty plots, then tells it is built.
    void OpenArea(bool isSkipBuild);
    // Nothing links a cover to an area, so these do nothing, and the cover counts as cleared.
    void ReadyUnopen() {}
    void ShowUnopen() {}
    void HideUnopen() {}
    bool UnopenHided() const { return true; }

    Event<bool> OnAreaBuilded;                           // Whether the build was skipped.
    static inline Event<const GameArea&> OnAreaOpening;  // Any area's OpenArea, before its OnAreaBuilded.

    Template* RootPrefab = nullptr;
    bool UseUnopen = false;
    GameAreaUnopen Unopen;
    bool UseTimer = false;  // Its block shows the production's progress on the TimerDecoration.
    GameAreaDecoration TimerDecoration;
    std::vector<GameAreaBreakPoint> BreakPoints;
    std::vector<GameAreaDecoration> PrevDecorations;  // Placed first.
    float DecorationStartDelay = 0;
    std::vector<GameAreaDecoration> Decorations;
    std::vector<GameAreaBlockSite> BlockSites;
};
