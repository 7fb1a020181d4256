#include "ui/reddots/MinigameRedDots.h"

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "engine/canvas/Image.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/zandler/GameBuilderZandlerSettings.h"
#include "ui/reddots/RedDotBehaviour.h"
#include "world/visitors/GameBuilderIdolYarrelSettings.h"

namespace {

// Follows the game's building and its lives; `Settings` has Unlocked, CurrentLife and RequirementBlock.
template <class Settings, Event<> Settings::*lifeChanged, Settings& (GameDatabase::*find)() const>
class MinigameRedDot final : public IRedDotObserver, public Tracked {
public:
    void Init(RedDotType, Image& dot) override {
        image = &dot;
        settings = GameDatabase::Instance ? &(GameDatabase::Instance->*find)() : nullptr;
        if (!settings) return;
        if (settings->RequirementBlock)
            settings->RequirementBlock->OnBlockAdded.Subscribe(this, &MinigameRedDot::SetRedDot);
        (settings->*lifeChanged).Subscribe(this, &MinigameRedDot::SetRedDot);
        SetRedDot();
    }

    void Clear() override {
        if (!settings) return;
        if (settings->RequirementBlock) settings->RequirementBlock->OnBlockAdded.UnsubscribeAll(this);
        (settings->*lifeChanged).UnsubscribeAll(this);
    }

private:
    void SetRedDot() {
        if (image) image->SetEnabled(settings->Unlocked() && settings->CurrentLife() > 0);
    }

    Handle<Image> image;
    Settings* settings = nullptr;
};

class IdolYarrelRedDot final : public IRedDotObserver, public Tracked {
public:
    void Init(RedDotType, Image& dot) override {
        image = &dot;
        settings = GameDatabase::Instance ? &GameDatabase::Instance->IdolYarrelSettings() : nullptr;
        if (!settings) return;
        if (settings->RequirementBlock)
            settings->RequirementBlock->OnBlockAdded.Subscribe(this, &IdolYarrelRedDot::BlockAdded);
        settings->OnIdolYarrelBlessStarted.Subscribe(this, &IdolYarrelRedDot::SetRedDot);
        settings->OnIdolYarrelBlessEnded.Subscribe(this, &IdolYarrelRedDot::SetRedDot);
        SetRedDot();
    }

    void Clear() override {
        if (!settings) return;
        if (settings->RequirementBlock) settings->RequirementBlock->OnBlockAdded.UnsubscribeAll(this);
        settings->OnIdolYarrelBlessStarted.UnsubscribeAll(this);
        settings->OnIdolYarrelBlessEnded.UnsubscribeAll(this);
    }

private:
    void BlockAdded(GameBlock&) { SetRedDot(); }
    void SetRedDot() {
        if (image) image->SetEnabled(settings->Unlocked() && !settings->RunBless());
    }

    Handle<Image> image;
    GameBuilderIdolYarrelSettings* settings = nullptr;
};

}  // namespace

std::unique_ptr<IRedDotObserver> CreateIdolYarrelRedDot() {
    return std::make_unique<IdolYarrelRedDot>();
}

std::unique_ptr<IRedDotObserver> CreateMonopolyRedDot() {
    return std::make_unique<
        MinigameRedDot<GameBuilderMonopolySettings, &GameBuilderMonopolySettings::OnMonopolyLifeChanged,
                       &GameDatabase::MonopolySettings>>();
}

std::unique_ptr<IRedDotObserver> CreateZandlerRedDot() {
    return std::make_unique<
        MinigameRedDot<GameBuilderZandlerSettings, &GameBuilderZandlerSettings::OnZandlerLifeChanged,
                       &GameDatabase::ZandlerSettings>>();
}
