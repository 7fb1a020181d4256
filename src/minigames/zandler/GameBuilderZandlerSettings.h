#pragma once

#include <string>
#include <vector>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "GameBuilder/database/RecordCache.h"
#include "engine/animation/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class AdUnitTemplate;
class GameBlock;
class GameBuilderTVHouseSettings;
class GameRewardTable;
class GameTimer;
class Material;
class SoundTemplate;
class Sprite;
class Template;
struct TimeSpan;
struct ZandlerEntry;

// A pose of the characters' arms. Two poses of the same ID are the same pose.
struct ZandlerCharacterArmData {
    static void Describe(Schema<ZandlerCharacterArmData>& schema);

    int ID = 0;
    Sprite* Front = nullptr;
    Sprite* Back = nullptr;
};

// The rules of the whack-a-mole game: lives that recharge on a stored countdown, extra lives for an ad or a ticket
// within the day's allowance, the pace of a game and the score milestones that pay when it ends.
class GameBuilderZandlerSettings final : public GameBuilderDatabaseEntry {
public:
    static constexpr const char* lifeTimerKey = "ZandlerLifeChargeTime";
    static constexpr int hitScore = 120;

    static void Describe(Schema<GameBuilderZandlerSettings>& schema);
    void Check(ContentCheck& check) const override;

    // Binds the game to the progress now loaded and runs the countdown, which pays the lives it missed.
    void Init();
    void Reset() { entry.Forget(); }
    const ZandlerEntry& Entry() const;

    bool Unlocked() const;
    int CurrentLife() const;
    int RemainAdCount() const;
    bool HasAdCount() const { return RemainAdCount() > 0; }

    // Spends a life and prepares a new game; false, changing nothing, without one.
    bool UseLife();
    // Adds lives up to the cap.
    void ChargeLife(int addLife);
    void ChargeLifeWithAd(int addLife) { ChargeLife(addLife); }
    // Counts one of the day's charges, if one is left.
    bool UseAdCount();
    // One life for an ad, or for a ticket, within the day's allowance.
    void ShowChargeLifeAd(bool useAdTicket);
    // Pays the milestones that the final score reached, each in turn from the first.
    void GetReward(int score);
    std::string GetLifeChargeMessage(const std::string& remainTime) const;
    // How many milestones, from the first, the score reaches.
    int ReachedMilestones(int score) const;

    // A fresh draw each time; the wait between pop-ups shrinks as the pace rises.
    float CharacterUpTime() const;
    float CharacterDownTime() const;
    float PlaySpeed() const { return playSpeed; }
    const ZandlerCharacterArmData* WarningCharacterArm() const { return warningCharacterArm; }
    // The pace at the share of the game still to play, 1 at the start.
    void UpdatePlaySpeed(float t) { playSpeed = PlaySpeedAnimationCurve.Evaluate(t); }
    void CreatePlaySpeed() { UpdatePlaySpeed(1); }
    const ZandlerCharacterArmData* PickCharacterArm() const;
    void CreateWarning();
    bool IsWarningCharacterArm(const ZandlerCharacterArmData* characterArm) const;

    const std::string& RemainTime() const { return remainTime; }
    GameTimer* LifeTimer() const { return lifeTimer; }

    Event<> OnZandlerLifeChanged;
    Event<const std::string&> OnZandlerLifeChargeTimer;
    Event<> OnZandlerLifeCharged;
    Event<> OnZandlerStarted;

    GameBuilderTVHouseSettings* TVHouseSettings = nullptr;
    int PlayTime = 60;
    int PlayHurryUpTime = 20;
    Curve PlaySpeedAnimationCurve;
    Color TimerDefaultColor;
    Color TimerHurryUpColor;
    Material* ComboOffMaterial = nullptr;
    Material* ComboOnMaterial = nullptr;
    std::vector<int> ComboBonusCounts;
    std::vector<int> ComboBonusValues;
    std::vector<Material*> ComboBonusMaterials;
    Sprite* LampOffSprite = nullptr;
    std::vector<Sprite*> LampDefaultSprites;
    std::vector<Sprite*> LampHurryUpSprites;
    int AdCount = 3;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    GameBlock* RequirementBlock = nullptr;
    int MaxLife = 5;
    int LifeChargeTime = 10;
    std::string LifeChargeMessage;
    Template* LifeTemplate = nullptr;
    GameRewardTable* CompleteRewardTable = nullptr;
    std::vector<int> CompleteRewardCounts;
    Template* HoleTemplate = nullptr;
    Vec3 HoleScale{1, 1, 1};
    std::vector<Vec3> HolePositions;
    float CharacterUpMinTime = 1;
    float CharacterUpMaxTime = 5;
    float CharacterDownMinTime = 1;
    float CharacterDownMaxTime = 2;
    std::vector<Template*> CharacterTemplates;
    std::vector<ZandlerCharacterArmData> CharacterArms;
    SoundTemplate* CharacterUpSoundTemplate = nullptr;
    SoundTemplate* CharacterGetScoreSoundTemplate = nullptr;
    SoundTemplate* CharacterWrongSoundTemplate = nullptr;

private:
    void TimerStarted();
    void TimerChanged(TimeSpan remain);
    void TimerEnded();

    RecordCache<ZandlerEntry> entry;
    GameTimer* lifeTimer = nullptr;
    std::string remainTime;
    const ZandlerCharacterArmData* warningCharacterArm = nullptr;
    float playSpeed = 0;
};

// What ties the board, the popup and the rules of the whack-a-mole game together.
struct ZLEvents {
    static inline Event<> OnGameStart;
    static inline Event<> OnGameEnd;
    static inline Event<int> OnGetScore;
    static inline Event<> OnWrong;
    static inline Event<> OnChangeWarning;
    static inline Event<int> OnRewardComplete;

    static void GameStart() { OnGameStart.Raise(); }
    static void GameEnd() { OnGameEnd.Raise(); }
    static void GetScore(int add) { OnGetScore.Raise(add); }
    static void Wrong() { OnWrong.Raise(); }
    static void ChangeWarning() { OnChangeWarning.Raise(); }
    static void RewardComplete(int index) { OnRewardComplete.Raise(index); }
};
