#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class Template;

// Carries the news that the main interface is to be shown or hidden, which the canvases follow.
class GameBuilderUISettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderUISettings>& schema);

    void Init() {}
    void Reset() {}
    void ActiveUI(bool enable) const { OnUIActive.Raise(enable); }
    // Nothing calls this yet; UICanvasSubBehaviour follows it.
    void ActiveSubUI(bool enable) const { OnSubUIActive.Raise(enable); }

    mutable Event<bool> OnUIActive;
    mutable Event<bool> OnSubUIActive;

    Template* BaseItemTemplate = nullptr;      // Read by nothing.
    Template* BaseItemIconTemplate = nullptr;  // Read by nothing.
    Template* BlockCustomerCompleteOverlayTemplate = nullptr;
};
