/*
 * Decides when the red dots of two mini-games and of the Yarrel idol are lit. Each observer takes
 * its image and settings in Init, subscribes to the events that can change the answer and works it
 * out once straight away. After that the handlers just call SetRedDot, which reads the settings
 * afresh, and Clear drops the same subscriptions. The classes are local to this file, and the
 * functions at the end create them.
 */
#include "ui/reddots/MinigameRedDots.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "engine/canvas/Image.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "ui/reddots/RedDotBehaviour.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

namespace {

// What both mini-games' dots share: the game's building and its lives. `Settings` has Unlocked, CurrentLife and
// RequirementBlock; each game's dot adds the handler of its own life event.
template <class Settings, Settings& (GameDatabase::*find)() const>
class MinigameRedDot : public IRedDotObserver, public Tracked {
public:
    // Without a database the settings stay null: nothing is subscribed and the dot is left as it
    // was. The image and settings are stored before WatchLife and SetRedDot, which both use them.
    void Init(RedDotType, Image& dot) final {
        image = &dot;
        settings = GameDatabase::Instance ? &(GameDatabase::Instance->*find)() : nullptr;
        if (!settings) return;
        if (settings->RequirementBlock)
            settings->RequirementBlock->OnBlockAdded.Subscribe(this, &MinigameRedDot::BlockAdded);
        WatchLife(true);
        SetRedDot();
    }

    // Mirrors Init, down to the test for a required block; a subscription added there needs its
    // counterpart here.
    void Clear() final {
        if (!settings) return;
        if (settings->RequirementBlock)
            settings->RequirementBlock->OnBlockAdded.Unsubscribe(this, &MinigameRedDot::BlockAdded);
        WatchLife(false);
    }

protected:
    // True subscribes to the game's life event, false unsubscribes. Called from Init and Clear and
    // not from the constructor, where the derived override could not be reached yet.
    virtual void WatchLife(bool on) = 0;

    void SetRedDot() {
        // Both conditions must hold: an unlocked game with 1 life lights the dot, with 0 lives or
        // while still locked it stays dark. The settings go untested because the calls come only
        // after Init found them.
        if (image) image->SetEnabled(settings->Unlocked() && settings->CurrentLife() > 0);
    }

    Settings* settings = nullptr;

private:
    // The building may be what unlocks the game, so the dot is worked out again when it is added.
    void BlockAdded(GameBlock&) { SetRedDot(); }

    Handle<Image> image;
};

class MonopolyRedDot final : public MinigameRedDot<GameBuilderMonopolySettings, &GameDatabase::MonopolySettings> {
    void WatchLife(bool on) override {
        if (on) {
            settings->OnMonopolyLifeChanged.Subscribe(this, &MonopolyRedDot::MonopolyLifeChanged);
        } else {
            settings->OnMonopolyLifeChanged.Unsubscribe(this, &MonopolyRedDot::MonopolyLifeChanged);
        }
    }
    void MonopolyLifeChanged() { SetRedDot(); }
};

class ZandlerRedDot final : public MinigameRedDot<GameBuilderZandlerSettings, &GameDatabase::ZandlerSettings> {
    void WatchLife(bool on) override {
        if (on) {
            settings->OnZandlerLifeChanged.Subscribe(this, &ZandlerRedDot::ZandlerLifeChanged);
        } else {
            settings->OnZandlerLifeChanged.Unsubscribe(this, &ZandlerRedDot::ZandlerLifeChanged);
        }
    }
    void ZandlerLifeChanged() { SetRedDot(); }
};

// Stands apart from the template because it follows the start and end of a blessing instead of a
// count of lives.
class IdolYarrelRedDot final : public IRedDotObserver, public Tracked {
public:
    void Init(RedDotType, Image& dot) override {
        image = &dot;
        settings = GameDatabase::Instance ? &GameDatabase::Instance->IdolYarrelSettings() : nullptr;
        if (!settings) return;
        if (settings->RequirementBlock)
            settings->RequirementBlock->OnBlockAdded.Subscribe(this, &IdolYarrelRedDot::BlockAdded);
        settings->OnIdolYarrelBlessStarted.Subscribe(this, &IdolYarrelRedDot::IdolYarrelBlessStarted);
        settings->OnIdolYarrelBlessEnded.Subscribe(this, &IdolYarrelRedDot::IdolYarrelBlessEnded);
        SetRedDot();
    }

    void Clear() override {
        if (!settings) return;
        if (settings->RequirementBlock)
            settings->RequirementBlock->OnBlockAdded.Unsubscribe(this, &IdolYarrelRedDot::BlockAdded);
        settings->OnIdolYarrelBlessStarted.Unsubscribe(this, &IdolYarrelRedDot::IdolYarrelBlessStarted);
        settings->OnIdolYarrelBlessEnded.Unsubscribe(this, &IdolYarrelRedDot::IdolYarrelBlessEnded);
    }

private:
    void BlockAdded(GameBlock&) { SetRedDot(); }
    void IdolYarrelBlessStarted() { SetRedDot(); }
    void IdolYarrelBlessEnded() { SetRedDot(); }
    void SetRedDot() {
        // Lit while the idol is unlocked and no blessing runs, so a start turns the dot off and an
        // end turns it on again.
        if (image) image->SetEnabled(settings->Unlocked() && !settings->RunBless());
    }

    Handle<Image> image;
    GameBuilderIdolYarrelSettings* settings = nullptr;
};

}  // namespace

// The caller owns the new observer, which does nothing until its Init is called; the same goes for
// the two functions below.
std::unique_ptr<IRedDotObserver> CreateIdolYarrelRedDot() {
    return std::make_unique<IdolYarrelRedDot>();
}

std::unique_ptr<IRedDotObserver> CreateMonopolyRedDot() {
    return std::make_unique<MonopolyRedDot>();
}

std::unique_ptr<IRedDotObserver> CreateZandlerRedDot() {
    return std::make_unique<ZandlerRedDot>();
}
