/*
 * Runs a customer's timed visits and works out its progress. The saved entry, looked up by ID,
 * holds experience, state and end time; level, step and the step's reward are derived from it on
 * each call, so nothing here needs refreshing. StartCustomer sets the end time, UseDecreaseTime
 * may pull it nearer, and once ReadyToReward holds, the four reward methods lead to Grant with a
 * multiple of 1, 2 or 3. Grant ends the visit, pays and raises the events, and grantedFrame holds
 * it to one payment per frame.
 */
#include "GameBuilder/customers/GameCustomer.h"

#include <fmt/core.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/customers/ICustomerBoosts.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/user/UserManager.h"
#include "core/events/GameEvents.h"
#include "core/events/UnlockAlertEvents.h"
#include "core/time/TimeManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSet.h"
#include "engine/text/Localization.h"
#include "services/ads/AdsManager.h"

void GameCustomer::CustomerLevelData::Describe(Schema<CustomerLevelData>& schema) {
    schema.Required("EXP", &CustomerLevelData::EXP);
    schema.Required("Time", &CustomerLevelData::Time);
}

void GameCustomer::CustomerStepData::Describe(Schema<CustomerStepData>& schema) {
    schema.Required("Step", &CustomerStepData::Step);
    schema.Field("Icon", &CustomerStepData::Icon);
    schema.Required("StartLevel", &CustomerStepData::StartLevel);
    schema.Field("VisualSpriteLibraryAsset", &CustomerStepData::VisualSpriteLibraryAsset);
    schema.Required("RewardItem", &CustomerStepData::RewardItem);
    schema.Required("RewardAmount", &CustomerStepData::RewardAmount);
    schema.Field("RewardEXP", &CustomerStepData::RewardEXP);
}

void GameCustomer::Describe(Schema<GameCustomer>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("WorldNPC", &GameCustomer::WorldNPC);
    schema.Required("BonusItem", &GameCustomer::BonusItem);
    schema.Required("BonusItemAmount", &GameCustomer::BonusItemAmount);
    schema.Required("DecreaseTimeItem", &GameCustomer::DecreaseTimeItem);
    schema.Required("DecreaseTimeItemAmount", &GameCustomer::DecreaseTimeItemAmount);
    schema.Field("DecreaseTimeHour", &GameCustomer::DecreaseTimeHour);
    schema.Required("MaxLevel", &GameCustomer::MaxLevel);
    schema.Required("Levels", &GameCustomer::Levels);
    schema.Required("Steps", &GameCustomer::Steps);
}

void GameCustomer::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::Cost(check, "BonusItem", BonusItem, BonusItemAmount);
    ContentRules::Cost(check, "DecreaseTimeItem", DecreaseTimeItem, DecreaseTimeItemAmount);
    if (check.Require(!Levels.empty(), "Levels", "a customer needs a level")) {
        // Starting at 0 keeps EXP() from going negative for a new customer, whose level is 1 at
        // least.
        check.Require(Levels[0].EXP == 0, "Levels[0].EXP", "the first level starts at 0");
    }
    // Level() stops at the first row above the customer's experience, so a row out of order would
    // hide those after it. Equal totals are refused too, which keeps RequireEXP above 0 before the
    // last level.
    for (std::size_t i = 1; i < Levels.size(); ++i) {
        check.Require(Levels[i].EXP > Levels[i - 1].EXP, fmt::format("Levels[{}].EXP", i),
                      "the levels must need more and more experience");
    }
    check.Require(MaxLevel >= 1 && MaxLevel <= static_cast<int>(Levels.size()), "MaxLevel",
                  "it must lie between 1 and the number of levels");
    check.Require(!Steps.empty(), "Steps", "a customer needs a step");
    if (WorldNPC) check.Require(!WorldNPC->UseSkin, "WorldNPC", "a customer's townsperson wears no skins");
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        const CustomerStepData& step = Steps[i];
        // Grant multiplies this reward by up to 3, hence the stricter scaled rule.
        ContentRules::ScaledReward(check, fmt::format("Steps[{}].RewardItem", i), step.RewardItem, step.RewardAmount);
        // The walkers and the step list draw a look in each of these.
        if (const SpriteSet* look = step.VisualSpriteLibraryAsset) {
            for (const char* category : {"Idle", "Right", "Up", "Left", "Down", "Shadow"}) {
                check.Require(!look->Labels(category).empty(), fmt::format("Steps[{}].VisualSpriteLibraryAsset", i),
                              fmt::format("the look has no \"{}\"", category));
            }
        }
        if (i > 0) {
            check.Require(step.StartLevel >= Steps[i - 1].StartLevel, fmt::format("Steps[{}].StartLevel", i),
                          "the steps must be in ascending order of StartLevel");
        }
    }
}

const CustomerEntry& GameCustomer::Entry() const {
    return UserManager::Instance->GetCustomer(ID);
}

// Counts the rows whose total is reached. With totals 0, 100 and 250, experience 120 passes two
// rows and stops at 250, which gives level 2. The lower bound of 1 keeps Levels[Level() - 1] a
// valid index.
int GameCustomer::Level() const {
    const int exp = Entry().exp;
    int level = 0;
    for (const CustomerLevelData& row : Levels) {
        if (row.EXP > exp) break;
        ++level;
    }
    return std::max(level, 1);
}

// With totals 0, 100 and 250, experience 120 stands at level 2 and gives 120 - 100 = 20.
int GameCustomer::EXP() const {
    return Entry().exp - Levels[Level() - 1].EXP;
}

int GameCustomer::RequireEXP() const {
    const int level = Level();
    if (level >= static_cast<int>(Levels.size())) return 0;
    // Levels count from 1 and rows from 0, so Levels[level] is the next level's row. At level 2
    // with totals 0, 100 and 250 this is 250 - 100 = 150.
    return Levels[level].EXP - Levels[level - 1].EXP;
}

int GameCustomer::Time() const {
    return Levels[Level() - 1].Time;
}

// Takes the last row whose StartLevel is reached, which needs the rows in ascending order. With
// steps 1, 2 and 3 starting at levels 1, 5 and 10, level 7 gives step 2. Below the first
// StartLevel the answer is still 1.
int GameCustomer::Step() const {
    const int level = Level();
    int step = 1;
    for (const CustomerStepData& row : Steps) {
        if (level < row.StartLevel) break;
        step = row.Step;
    }
    return step;
}

const GameCustomer::CustomerStepData& GameCustomer::StepData(int step) const {
    // Static, so that the reference returned for an unknown step stays valid after the call. Its
    // icon, look and reward item are null and its experience is 0.
    static const CustomerStepData none;
    for (const CustomerStepData& row : Steps) {
        if (row.Step == step) return row;
    }
    return none;
}

bool GameCustomer::HasBlock() const {
    for (const GameBlock* block : GameDatabase::Instance->Blocks()) {
        if (block->UseCustomer && block->Customer && block->Customer->ID == ID) return block->HasEntry();
    }
    return false;
}

int GameCustomer::State() const {
    return Entry().state;
}

TimeSpan GameCustomer::RemainTime() const {
    const CustomerEntry& entry = Entry();
    if (entry.state != CustomerEntry::visiting) return {};
    return TimeManager::RemainTime(entry.endTime);
}

bool GameCustomer::IsRunning() const {
    // The cast drops the fraction, so 0.6 seconds left counts as 0 and the visit is no longer
    // running. ReadyToReward rounds the same way, so a visit is either running or ready, not both.
    return static_cast<long long>(RemainTime().TotalSeconds()) > 0;
}

bool GameCustomer::ReadyToReward() const {
    // The state must be tested as well, because RemainTime is also zero when there is no visit.
    return State() == CustomerEntry::visiting && static_cast<long long>(RemainTime().TotalSeconds()) <= 0;
}

void GameCustomer::StartCustomer() {
    // The duration is that of the level at the start and is stored as an end time, so the visit
    // needs no ticking.
    UserManager::Instance->StartCustomer(ID, TimeManager::Now().AddSeconds(Time()).ToStamp());
    OnCustomerStarted.Raise();
}

bool GameCustomer::UseDecreaseTime() {
    if (State() != CustomerEntry::visiting || RemainTime().TotalSeconds() <= 0) return false;
    // Paid only after the visit proved to be running, and if the payment fails the end time stays
    // as it was.
    if (!GameItemManager::Parse(DecreaseTimeItem, DecreaseTimeItemAmount)->Use()) return false;
    // The new end may lie in the past: with 1 hour left and DecreaseTimeHour 2, it falls an hour
    // ago and the visit is ready at once.
    UserManager::Instance->UpdateCustomerEndTime(ID, TimeManager::AddHours(Entry().endTime, -DecreaseTimeHour));
    return true;
}

bool GameCustomer::Grant(int multiple, Vec2 rootingPosition, const Callback& callback) {
    // An ad answers on a later frame, when the visit may have been collected already; and whatever a handler below
    // starts, one frame pays one collection.
    if (!ReadyToReward() || grantedFrame == Time::Frame()) return false;
    // Set before the first event, so a handler that starts a new visit and tries to collect it in
    // this frame is refused.
    grantedFrame = Time::Frame();
    // Level and step must be read before EndCustomer adds the experience, otherwise the
    // comparisons below would see no rise.
    const int levelBefore = Level();
    const int stepBefore = Step();
    // At MaxLevel no experience is added, even when Levels has further rows. RewardEXP is that of
    // the step before the grant: 10 at a multiple of 3 gives 30.
    const int exp = levelBefore < MaxLevel ? RewardEXP() * multiple : 0;
    UserManager::Instance->EndCustomer(ID, exp);
    // Read after the experience: a reward that opens a step pays that step's reward.
    if (GameItem* item = RewardItem()) {
        GameItemManager::Parse(item, RewardAmount())
            ->GetMultiple(static_cast<float>(multiple))
            .Rooting(rootingPosition);
    }
    if (exp > 0) OnCustomerEXPGot.Raise(exp);
    // Raised once however many levels were gained, with the level finally reached.
    if (Level() > levelBefore) {
        OnCustomerLevelUpped.Raise();
        GameEvents::CustomerLevelUp(ID, Level());
    }
    if (Step() > stepBefore) {
        ShowUnlockAlert();
        OnCustomerUnlocked.Raise();
    }
    // Comes after the payment and the level and step events, and the callback runs after it, so
    // both see the finished state.
    OnCustomerEnded.Raise();
    if (callback) callback();
    return true;
}

void GameCustomer::GetReward(Vec2 rootingPosition, const Callback& callback) {
    if (ReadyToReward()) Grant(1, rootingPosition, callback);
}

void GameCustomer::GetBonusReward(Vec2 rootingPosition, const Callback& callback) {
    if (!ReadyToReward()) return;
    // Grant would refuse in this frame, so this must be tested before the bonus item is spent.
    if (grantedFrame == Time::Frame()) return;
    const bool paid = GameItemManager::Parse(BonusItem, BonusItemAmount)->Use();
    Grant(paid ? 2 : 1, rootingPosition, callback);
}

void GameCustomer::GetAdReward(Vec2 rootingPosition, const Callback& callback) {
    const ICustomerBoosts* boosts = ICustomerBoosts::Current();
    if (!boosts || !ReadyToReward() || !boosts->HasAdCount() || !AdsManager::Instance) return;
    // The answer may come after this call has returned. The lambda copies the position and the
    // callback but holds the customer and the boosts by pointer, so both must still exist then.
    AdsManager::Instance->Show(boosts->AdUnitName(), "4",
                               [this, boosts, rootingPosition, callback](AdCallbackState state) {
                                   if (state != AdCallbackState::Success || !ReadyToReward()) return;
                                   if (grantedFrame == Time::Frame()) return;
                                   // The allowance is taken only after a successful ad and the
                                   // repeated tests, so an ad that fails or comes too late costs
                                   // none of it.
                                   boosts->UseAdCount();
                                   Grant(3, rootingPosition, callback);
                               });
}

void GameCustomer::GetAdTicketReward(Vec2 rootingPosition, const Callback& callback) {
    const ICustomerBoosts* boosts = ICustomerBoosts::Current();
    if (!boosts || !ReadyToReward() || !boosts->HasAdCount() || grantedFrame == Time::Frame()) return;
    // The ticket goes first because it can be refused, and then neither the allowance nor the
    // visit is touched.
    if (!boosts->UseTicket()) return;
    boosts->UseAdCount();
    Grant(3, rootingPosition, callback);
}

void GameCustomer::ShowUnlockAlert() const {
    // Grant calls this after the experience was added, so the icon is that of the newly reached
    // step.
    UnlockAlertEvents::Show(GetIconWithStep(Step()), Localization::Translate(entryDisplayName));
}
