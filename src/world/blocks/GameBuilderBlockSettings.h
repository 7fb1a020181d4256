#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class AudioClip;
class DecorationTemplate;
class GameBlock;
class GameCurrency;
class Template;

// The news of every block at one place, and the quick level-up: the cheapest block that can be upgraded now with the
// quick level-up currency.
class GameBuilderBlockSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderBlockSettings>& schema);

    // Listens to every block and the quick level-up currency, once however often it is called, and checks.
    void Init();
    // Offers the cheapest upgradable block, or none, to whoever listens.
    void CheckQuickLevelUp();
    // The block that CheckQuickLevelUp would offer now.
    GameBlock* QuickLevelUpBlock() const;

    // Views hold the settings as const and still listen.
    mutable Event<GameBlock&> OnBlockAdded;
    mutable Event<GameBlock&, int, int> OnBlockUpgraded;  // From and to.
    mutable Event<GameBlock*> OnBlockQuickLevelUpChanged;
    mutable Event<> OnBlockBuyableHandler;  // Declared for the views; nothing raises it.

    Template* BlockNoticeUIPrefab = nullptr;
    GameCurrency* QuickLevelUpCurrency = nullptr;
    DecorationTemplate* SignDecorationTemplate = nullptr;
    AudioClip* ClickAudioClip = nullptr;

private:
    void BlockAdded(GameBlock& block) { OnBlockAdded.Raise(block); }
    void BlockUpgraded(GameBlock& block, int from, int to);
    void CurrencyChanged() { CheckQuickLevelUp(); }
};
