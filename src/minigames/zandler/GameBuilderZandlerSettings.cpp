/*
 * Runs the rules of a game paid for with lives: spending and recharging them, setting the pace,
 * drawing the warning pose and paying the score milestones. The progress itself is in the user's
 * record, read through Entry() and changed through UserManager. UseLife opens a game: it spends
 * the life, starts the recharge countdown if needed, readies pace and pose, then raises the
 * events. GetReward closes it with the final score. Init binds the countdown; until it has, lives
 * can be spent but no recharge starts.
 */
#include "minigames/zandler/GameBuilderZandlerSettings.h"

#include <algorithm>
#include <cmath>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/items/GameRewardTable.h"
#include "GameBuilder/templates/SoundTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "core/time/GameTimer.h"
#include "core/time/TimeManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "minigames/LifeRecharge.h"

void ZandlerCharacterArmData::Describe(Schema<ZandlerCharacterArmData>& schema) {
    schema.Field("ID", &ZandlerCharacterArmData::ID);
    schema.Field("Front", &ZandlerCharacterArmData::Front);
    schema.Field("Back", &ZandlerCharacterArmData::Back);
}

// AdUnitTemplate is the one field required here. The others may be absent, which is why the code
// below tests pointers such as CompleteRewardTable and RequirementBlock before using them.
void GameBuilderZandlerSettings::Describe(Schema<GameBuilderZandlerSettings>& schema) {
    using S = GameBuilderZandlerSettings;
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("TVHouseSettings", &S::TVHouseSettings);
    schema.Field("PlayTime", &S::PlayTime);
    schema.Field("PlayHurryUpTime", &S::PlayHurryUpTime);
    schema.Field("PlaySpeedAnimationCurve", &S::PlaySpeedAnimationCurve);
    schema.Field("TimerDefaultColor", &S::TimerDefaultColor);
    schema.Field("TimerHurryUpColor", &S::TimerHurryUpColor);
    schema.Field("ComboOffMaterial", &S::ComboOffMaterial);
    schema.Field("ComboOnMaterial", &S::ComboOnMaterial);
    schema.Field("ComboBonusCounts", &S::ComboBonusCounts);
    schema.Field("ComboBonusValues", &S::ComboBonusValues);
    schema.Field("ComboBonusMaterials", &S::ComboBonusMaterials);
    schema.Field("LampOffSprite", &S::LampOffSprite);
    schema.Field("LampDefaultSprites", &S::LampDefaultSprites);
    schema.Field("LampHurryUpSprites", &S::LampHurryUpSprites);
    schema.Field("AdCount", &S::AdCount);
    schema.Required("AdUnitTemplate", &S::AdUnitTemplate);
    schema.Field("RequirementBlock", &S::RequirementBlock);
    schema.Field("MaxLife", &S::MaxLife);
    schema.Field("LifeChargeTime", &S::LifeChargeTime);
    schema.Field("LifeChargeMessage", &S::LifeChargeMessage);
    schema.Field("LifeTemplate", &S::LifeTemplate);
    schema.Field("CompleteRewardTable", &S::CompleteRewardTable);
    schema.Field("CompleteRewardCounts", &S::CompleteRewardCounts);
    schema.Field("HoleTemplate", &S::HoleTemplate);
    schema.Field("HoleScale", &S::HoleScale);
    schema.Field("HolePositions", &S::HolePositions);
    schema.Field("CharacterUpMinTime", &S::CharacterUpMinTime);
    schema.Field("CharacterUpMaxTime", &S::CharacterUpMaxTime);
    schema.Field("CharacterDownMinTime", &S::CharacterDownMinTime);
    schema.Field("CharacterDownMaxTime", &S::CharacterDownMaxTime);
    schema.Field("CharacterTemplates", &S::CharacterTemplates);
    schema.Field("CharacterArms", &S::CharacterArms);
    schema.Field("CharacterUpSoundTemplate", &S::CharacterUpSoundTemplate);
    schema.Field("CharacterGetScoreSoundTemplate", &S::CharacterGetScoreSoundTemplate);
    schema.Field("CharacterWrongSoundTemplate", &S::CharacterWrongSoundTemplate);
}

void GameBuilderZandlerSettings::Check(ContentCheck& check) const {
    check.Require(LifeChargeTime > 0, "LifeChargeTime", "must be a number of seconds above 0");
    check.Require(MaxLife > 0, "MaxLife", "must be above 0");
    // No table counts as 0 rows, so CompleteRewardCounts must then be empty too.
    const std::size_t rows = CompleteRewardTable ? CompleteRewardTable->Rewards.size() : 0;
    check.Require(rows == CompleteRewardCounts.size(), "CompleteRewardCounts", "needs one count per reward row");
    // ReachedMilestones stops at the first count above the score, so a smaller count further on
    // would never be seen. Equal neighbours pass and are reached together.
    check.Require(std::is_sorted(CompleteRewardCounts.begin(), CompleteRewardCounts.end()), "CompleteRewardCounts",
                  "must be ascending");
    // The popup finds the combo step by binary search over these counts, which needs them in
    // order.
    check.Require(std::is_sorted(ComboBonusCounts.begin(), ComboBonusCounts.end()), "ComboBonusCounts",
                  "must be ascending");
    check.Require(ComboBonusCounts.size() == ComboBonusValues.size(), "ComboBonusValues",
                  "needs one value per combo count");
    // Hole i takes the character template of the same index.
    check.Require(CharacterTemplates.size() >= HolePositions.size(), "CharacterTemplates", "needs one per hole");
    // An empty list is allowed: PickCharacterArm then returns null and no pose counts as the
    // warning.
    if (!CharacterArms.empty()) {
        // Comparing each ID with the first is enough: IDs 1, 1, 2 pass, while 1, 1, 1 hold a
        // single pose.
        const bool twoPoses = std::any_of(CharacterArms.begin(), CharacterArms.end(),
                                          [&](const auto& arm) { return arm.ID != CharacterArms.front().ID; });
        check.Require(twoPoses, "CharacterArms", "needs two distinct poses, or every pop-up is the warning pose");
    }
}

void GameBuilderZandlerSettings::Init() {
    entry.Forget();
    // Without the clock (the content alone, as tools load it) there is no countdown to run.
    if (!TimeManager::Instance) return;
    // The subscriptions come before Go(), so that whatever the timer raises on starting is heard.
    lifeTimer = &TimeManager::Instance->GetTimer(lifeTimerKey);
    lifeTimer->OnTimerStarted.Subscribe(this, &GameBuilderZandlerSettings::TimerStarted);
    lifeTimer->OnTimerChanged.Subscribe(this, &GameBuilderZandlerSettings::TimerChanged);
    lifeTimer->OnTimerEnded.Subscribe(this, &GameBuilderZandlerSettings::TimerEnded);
    lifeTimer->Go();
}

const ZandlerEntry& GameBuilderZandlerSettings::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetZandler(MaxLife); });
}

// Without a RequirementBlock the game stays locked.
bool GameBuilderZandlerSettings::Unlocked() const {
    return RequirementBlock && RequirementBlock->HasEntry();
}

int GameBuilderZandlerSettings::CurrentLife() const {
    return Entry().life;
}

// Can fall below zero when the allowance is lowered after charges were counted: 2 allowed and 3
// used gives -1, which HasAdCount treats as none left.
int GameBuilderZandlerSettings::RemainAdCount() const {
    return AdCount - Entry().adCount;
}

bool GameBuilderZandlerSettings::UseLife() {
    // Called for the lookup alone, so the record is fetched with MaxLife before a life is taken
    // from it.
    Entry();
    if (!UserManager::Instance->UseZandlerLife()) return false;
    // A countdown already running is left alone, so spending more lives does not push the next one
    // back. With a cap of 5, going from 5 to 4 starts it; going from 4 to 3 with 6 seconds left
    // keeps those 6 seconds.
    if (CurrentLife() < MaxLife && lifeTimer && !lifeTimer->IsRun()) {
        lifeTimer->AddSeconds(LifeChargeTime);
        lifeTimer->Go();
    }
    // Pace and warning pose are set before the events below, so their listeners already read the
    // new game's values.
    CreatePlaySpeed();
    CreateWarning();
    OnZandlerLifeChanged.Raise();
    OnZandlerStarted.Raise();
    return true;
}

void GameBuilderZandlerSettings::ChargeLife(int addLife) {
    Entry();
    UserManager::Instance->ChargeZandlerLife(addLife, MaxLife);
    // Raised even when the cap left the number of lives as it was.
    OnZandlerLifeChanged.Raise();
}

bool GameBuilderZandlerSettings::UseAdCount() {
    if (!HasAdCount()) return false;
    UserManager::Instance->UseZandlerAdCount();
    return true;
}

// The day's allowance guards both roads. The ad reports back through the callback, whereas the
// ticket answers at once and raises the event only on success.
void GameBuilderZandlerSettings::ShowChargeLifeAd(bool useAdTicket) {
    if (!HasAdCount()) return;
    if (!useAdTicket) {
        LifeRecharge::ByAd(*this, "1", [this] { OnZandlerLifeCharged.Raise(); });
    } else if (LifeRecharge::ByTicket(*this)) {
        OnZandlerLifeCharged.Raise();
    }
}

// A score equal to a count reaches it. With counts 500, 1000 and 2000, a score of 1200 returns 2,
// which is also the index of the next milestone.
int GameBuilderZandlerSettings::ReachedMilestones(int score) const {
    int index = 0;
    while (index < static_cast<int>(CompleteRewardCounts.size()) && score >= CompleteRewardCounts[index]) ++index;
    return index;
}

void GameBuilderZandlerSettings::GetReward(int score) {
    if (!CompleteRewardTable) return;
    const auto& rows = CompleteRewardTable->Rewards;
    std::vector<GameItem*> flights;
    // Capped by the rows, so a count without a row cannot index past the table.
    const int reached = std::min(ReachedMilestones(score), static_cast<int>(rows.size()));
    for (int index = 0; index < reached; ++index) {
        GameItemManager::Parse(rows[index].Item, rows[index].Amount)->Get();
        // Each row is paid by itself, but an item that several rows pay is listed once, so Rooting
        // runs once per distinct item after all is paid.
        if (std::find(flights.begin(), flights.end(), rows[index].Item) == flights.end()) {
            flights.push_back(rows[index].Item);
        }
    }
    for (GameItem* item : flights) GameItemManager::Rooting(item);
}

std::string GameBuilderZandlerSettings::GetLifeChargeMessage(const std::string& remain) const {
    return Localization::Translate(LifeChargeMessage, {{"TIME", remain}});
}

// A drawn wait of 3 seconds at pace 1.5 becomes 2. The pace is 0 until it is first evaluated, and
// the wait is then used undivided.
float GameBuilderZandlerSettings::CharacterUpTime() const {
    const float wait = Random::Range(CharacterUpMinTime, CharacterUpMaxTime);
    return playSpeed > 0 ? wait / playSpeed : wait;
}

// Unlike the up time, this one does not follow the pace.
float GameBuilderZandlerSettings::CharacterDownTime() const {
    return Random::Range(CharacterDownMinTime, CharacterDownMaxTime);
}

const ZandlerCharacterArmData* GameBuilderZandlerSettings::PickCharacterArm() const {
    if (CharacterArms.empty()) return nullptr;
    // The pointer leads into CharacterArms itself, so it holds only while that list is not
    // changed.
    return &CharacterArms[Random::Range(0, static_cast<int>(CharacterArms.size()))];
}

// The pose is stored before the event, so listeners that ask IsWarningCharacterArm get the new
// answer. The draw may repeat the previous pose.
void GameBuilderZandlerSettings::CreateWarning() {
    warningCharacterArm = PickCharacterArm();
    ZLEvents::ChangeWarning();
}

bool GameBuilderZandlerSettings::IsWarningCharacterArm(const ZandlerCharacterArmData* characterArm) const {
    // IDs are compared, not addresses, because two entries may describe the same pose. A null on
    // either side is no match.
    return characterArm && warningCharacterArm && characterArm->ID == warningCharacterArm->ID;
}

// remainTime is not touched here, so RemainTime() keeps its last text until the first change
// arrives.
void GameBuilderZandlerSettings::TimerStarted() {
    OnZandlerLifeChargeTimer.Raise(std::string());
}

void GameBuilderZandlerSettings::TimerChanged(TimeSpan remain) {
    // Stored before the event, so RemainTime() and the listeners agree; 3725 seconds read
    // 01:02:05.
    remainTime = remain.ToString("hh\\:mm\\:ss");
    OnZandlerLifeChargeTimer.Raise(remainTime);
}

void GameBuilderZandlerSettings::TimerEnded() {
    LifeRecharge::Settle(*this, lifeTimer);
}
