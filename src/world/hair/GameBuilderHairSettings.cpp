/*
 * Passes on the events of all products and runs a timed boost of production. Init takes the
 * boost's saved end from UserManager and binds a TimeManager timer to it; StartSpeedUp moves that
 * end and saves it again. The timer's events are raised anew as this object's own, so listeners
 * need not know the timer. GameDatabase and UserManager must exist before Init, which uses both
 * unchecked.
 */
#include "world/hair/GameBuilderHairSettings.h"

#include <fmt/core.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/products/GameHair.h"
#include "GameBuilder/products/GameHairType.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/TutorialEvents.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "services/ads/AdsManager.h"
#include "world/tvhouse/GameBuilderTVHouseSettings.h"

void GameBuilderHairSettings::Describe(Schema<GameBuilderHairSettings>& schema) {
    using Settings = GameBuilderHairSettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("TVHouseSettings", &Settings::TVHouseSettings);
    schema.Field("RequirementBlock", &Settings::RequirementBlock);
    schema.Field("RequirementTutorialId", &Settings::RequirementTutorialId);
    schema.Field("AdUnitTemplate", &Settings::AdUnitTemplate);
    schema.Field("HairProduceSpeedUpDisplayName", &Settings::HairProduceSpeedUpDisplayName);
    schema.Field("HairProduceSpeedUpIcon", &Settings::HairProduceSpeedUpIcon);
    schema.Field("HairProduceMaxStack", &Settings::HairProduceMaxStack);
    schema.Field("HairProduceBaseSpeed", &Settings::HairProduceBaseSpeed);
    schema.Field("HairProduceSpeedUpValue", &Settings::HairProduceSpeedUpValue);
    schema.Field("HairProduceSpeedUpTime", &Settings::HairProduceSpeedUpTime);
    schema.Field("HairProduceSpeedUpColorBgOff", &Settings::HairProduceSpeedUpColorBgOff);
    schema.Field("HairProduceSpeedUpColorBgOn", &Settings::HairProduceSpeedUpColorBgOn);
    schema.Field("HairProduceSpeedUpColorBarOff", &Settings::HairProduceSpeedUpColorBarOff);
    schema.Field("HairProduceSpeedUpColorBarOn", &Settings::HairProduceSpeedUpColorBarOn);
    schema.Field("HairProduceSpeedUpArrowOff", &Settings::HairProduceSpeedUpArrowOff);
    schema.Field("HairProduceSpeedUpArrowOn", &Settings::HairProduceSpeedUpArrowOn);
    schema.Field("HairProduceSpeedUpTextMaterialOff", &Settings::HairProduceSpeedUpTextMaterialOff);
    schema.Field("HairProduceSpeedUpTextMaterialOn", &Settings::HairProduceSpeedUpTextMaterialOn);
}

// Goes through the loaded assets and reports each product type whose HairSettings points to an
// object of another class. A type with no settings at all passes.
void GameBuilderHairSettings::CheckHairTypes(ContentCheck& check) {
    for (Asset* asset : Assets::Loaded()) {
        const auto* type = dynamic_cast<const GameHairType*>(asset);
        if (type && type->HairSettings && !dynamic_cast<const GameBuilderHairSettings*>(type->HairSettings)) {
            check.Error(*type, "HairSettings",
                        fmt::format("\"{}\" is no GameBuilderHairSettings", type->HairSettings->Path()));
        }
    }
}

void GameBuilderHairSettings::Reset() {
    // Only the two references are dropped and the timer itself is not stopped. Until Init binds it
    // again, IsRunSpeedUp answers false.
    speedUpEntry = nullptr;
    HairSpeedUpTimer = nullptr;
}

void GameBuilderHairSettings::Init() {
    // Comes first so that SpeedUpEntry below fetches the record of the progress now loaded, not
    // the one kept from before.
    Reset();
    for (GameHair* hair : GameDatabase::Instance->Hairs()) {
        hair->OnHairUpgraded.Subscribe(this, &GameBuilderHairSettings::HairUpgraded);
        hair->OnHairProduced.Subscribe(this, &GameBuilderHairSettings::HairProduced);
        hair->OnHairSold.Subscribe(this, &GameBuilderHairSettings::HairSold);
    }
    if (RequirementBlock) RequirementBlock->OnBlockBuilded.Subscribe(this, &GameBuilderHairSettings::BlockBuilded);
    if (TVHouseSettings) {
        TVHouseSettings->OnTVHouseTicketChanged.Subscribe(this, &GameBuilderHairSettings::TVHouseTicketChanged);
    }
    // Every id of a completed step's group, whether saved just now or before.
    TutorialEvents::OnTutorialComplete.Subscribe(this, &GameBuilderHairSettings::TutorialComplete);
    // Without a time manager the timer stays null, and production keeps its base speed.
    if (!TimeManager::Instance) return;
    GameTimer& timer = TimeManager::Instance->GetTimer(timerKey, SpeedUpEntry().endTime);
    HairSpeedUpTimer = &timer;
    timer.OnTimerStarted.Subscribe(this, &GameBuilderHairSettings::TimerStarted);
    timer.OnTimerChanged.Subscribe(this, &GameBuilderHairSettings::TimerChanged);
    timer.OnTimerEnded.Subscribe(this, &GameBuilderHairSettings::TimerEnded);
    // Started after the subscriptions, so that any event it raises at once already has its
    // listeners.
    timer.Go();
}

// What every product tells, at one place.
void GameBuilderHairSettings::HairUpgraded(GameHair& hair) {
    OnHairUpgraded.Raise(hair);
}

// Heard by the offline reward's checker and the tutorial, after the stand has put the unit on its shelf.
void GameBuilderHairSettings::HairProduced(GameHair& hair) {
    OnHairProduced.Raise(hair);
}

// A sale by tap, which counts one HairSold task of the quests (the world's registration says so) and ends the
// tutorial's selling step while it waits for one.
void GameBuilderHairSettings::HairSold(GameHair& hair) {
    OnHairSold.Raise(hair);
}

const HairSpeedUpEntry& GameBuilderHairSettings::SpeedUpEntry() {
    // Fetched on first use and kept until Reset, so Reset has to run when other progress is
    // loaded.
    if (!speedUpEntry) speedUpEntry = &UserManager::Instance->GetHairSpeedUp();
    return *speedUpEntry;
}

bool GameBuilderHairSettings::Unlocked() const {
    // Without a requirement block the speed-up stays locked, whatever the tutorial's state.
    return RequirementBlock && RequirementBlock->HasEntry() &&
           UserManager::Instance->IsTutorialCleared(RequirementTutorialId);
}

bool GameBuilderHairSettings::IsRunSpeedUp() const {
    return HairSpeedUpTimer && HairSpeedUpTimer->IsRun();
}

float GameBuilderHairSettings::CurrentHairProduceSpeed() const {
    // The boosted value replaces the base speed and does not multiply it: a base of 1.5 with a
    // boost value of 2 gives 2, not 3.
    return IsRunSpeedUp() ? HairProduceSpeedUpValue : HairProduceBaseSpeed;
}

bool GameBuilderHairSettings::IsSpeedUpFree() {
    // The flag tells that the free run has been used, hence the negation.
    return !SpeedUpEntry().useFree;
}

bool GameBuilderHairSettings::HasAdTicket() const {
    return TVHouseSettings && TVHouseSettings->HasTicket();
}

void GameBuilderHairSettings::SpeedUp() {
    if (IsSpeedUpFree()) {
        StartSpeedUp();
        return;
    }
    // Asked only once the free run is gone, so that no ticket is touched before it. When UseTicket
    // answers false, the ad is the last way left.
    if (TVHouseSettings && TVHouseSettings->UseTicket()) {
        StartSpeedUp();
        return;
    }
    if (!AdsManager::Instance || !AdUnitTemplate) return;
    // The answer comes through a callback, by which time these settings may be gone; the handle
    // lets the callback notice that. Any state other than Success starts nothing.
    AdsManager::Instance->Show(AdUnitTemplate->entryName, "2",
                               [self = Handle<GameBuilderHairSettings>(this)](AdCallbackState state) {
                                   if (state == AdCallbackState::Success && self) self->StartSpeedUp();
                               });
}

void GameBuilderHairSettings::StartSpeedUp() {
    if (!HairSpeedUpTimer) return;
    HairSpeedUpTimer->AddSeconds(HairProduceSpeedUpTime);
    HairSpeedUpTimer->Go();
    // Saved after AddSeconds so that the record gets the new end: with the default 300 seconds, a
    // boost started at 12:00:00 is saved as ending at 12:05:00.
    UserManager::Instance->StartHairSpeedUp(TimeManager::ConvertDateTimeToString(HairSpeedUpTimer->Time()));
}

void GameBuilderHairSettings::CheckSpeedUp() {
    // The block and the tutorial can be finished in either order, so both report here and the
    // event goes out only when both conditions hold. No flag remembers that it was raised, so
    // listeners must bear hearing it again.
    if (Unlocked()) OnHairProduceSpeedUpUnlocked.Raise();
}

void GameBuilderHairSettings::BlockBuilded(GameBlock&, bool isSkipBuild) {
    // A block placed with its building skipped gives no news here, though Unlocked still counts
    // it.
    if (!isSkipBuild) CheckSpeedUp();
}

void GameBuilderHairSettings::TutorialComplete(int id) {
    if (id == RequirementTutorialId) CheckSpeedUp();
}

void GameBuilderHairSettings::TimerStarted() {
    // The text is emptied before the start is told, so a listener to the start does not find the
    // last run's time.
    OnHairProduceSpeedUpTimer.Raise("");
    OnHairProduceSpeedUpStarted.Raise();
}

void GameBuilderHairSettings::TimerChanged(TimeSpan remaining) {
    // With 75 seconds left the text is "01:15". The backslash escapes the colon in the format, and
    // the raw string keeps it from being read as a C++ escape.
    OnHairProduceSpeedUpTimer.Raise(remaining.ToString(R"(mm\:ss)"));
}

void GameBuilderHairSettings::TimerEnded() {
    OnHairProduceSpeedUpTimer.Raise("");
    OnHairProduceSpeedUpEnded.Raise();
}
