#pragma once

#include <string>

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

class AdUnitTemplate;
class GameBlock;
class GameBuilderTVHouseSettings;
class GameHair;
class GameTimer;
class Material;
struct HairSpeedUpEntry;
struct TimeSpan;

// What all products share, the news of every product at one place, and the speed-up: a timed boost of the stacking
// productions, free the first time, then for an ad ticket or a rewarded ad.
class GameBuilderHairSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderHairSettings>& schema);
    // Every tab of the product list names hair stand settings as its own.
    static void CheckHairTypes(ContentCheck& check);

    // Listens to every product and binds the speed-up's timer, once however often it is called.
    void Init();
    // Forgets the record and the timer.
    void Reset();

    const HairSpeedUpEntry& SpeedUpEntry();
    // The requirement block is owned and the requirement tutorial cleared.
    bool Unlocked() const;
    bool IsRunSpeedUp() const;
    float CurrentHairProduceSpeed() const;
    bool IsSpeedUpFree();
    bool HasAdTicket() const;

    // Free, for a ticket, or for an ad; the button ignores taps while one runs.
    void SpeedUp();
    // The end becomes now and the whole time, whatever was left.
    void StartSpeedUp();
    void CheckSpeedUp();

    Event<GameHair&> OnHairUpgraded;
    Event<GameHair&> OnHairProduced;
    Event<GameHair&> OnHairSold;  // Sales by tap only.
    Event<> OnHairProduceSpeedUpUnlocked;
    Event<> OnHairProduceSpeedUpStarted;
    Event<> OnHairProduceSpeedUpEnded;
    Event<const std::string&> OnHairProduceSpeedUpTimer;  // "mm:ss", or "" at the start and the end.
    Event<> OnHairTVHouseTicketChanged;

    GameBuilderTVHouseSettings* TVHouseSettings = nullptr;
    GameBlock* RequirementBlock = nullptr;
    int RequirementTutorialId = 0;
    ::AdUnitTemplate* AdUnitTemplate = nullptr;
    std::string HairProduceSpeedUpDisplayName;
    Sprite* HairProduceSpeedUpIcon = nullptr;
    int HairProduceMaxStack = 12;
    float HairProduceBaseSpeed = 1;
    float HairProduceSpeedUpValue = 2;
    int HairProduceSpeedUpTime = 300;
    Color HairProduceSpeedUpColorBgOff;
    Color HairProduceSpeedUpColorBgOn;
    Color HairProduceSpeedUpColorBarOff;
    Color HairProduceSpeedUpColorBarOn;
    Sprite* HairProduceSpeedUpArrowOff = nullptr;
    Sprite* HairProduceSpeedUpArrowOn = nullptr;
    Material* HairProduceSpeedUpTextMaterialOff = nullptr;
    Material* HairProduceSpeedUpTextMaterialOn = nullptr;

    static constexpr const char* timerKey = "HairProduceSpeedSeconds";

private:
    void HairUpgraded(GameHair& hair);
    void HairProduced(GameHair& hair);
    void HairSold(GameHair& hair);
    void BlockBuilded(GameBlock& block, bool isSkipBuild);
    void TutorialComplete(int id);
    void TVHouseTicketChanged() { OnHairTVHouseTicketChanged.Raise(); }
    void TimerStarted();
    void TimerChanged(TimeSpan remaining);
    void TimerEnded();

    Handle<GameTimer> HairSpeedUpTimer;
    const HairSpeedUpEntry* speedUpEntry = nullptr;
};
