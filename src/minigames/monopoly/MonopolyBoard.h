#pragma once

#include <deque>
#include <vector>

#include "GameBuilder/items/GameRewardTable.h"
#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Routine.h"

class Animator;
class AudioClip;
class Collider;
class GameBuilderMonopolySettings;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Template;
class WorldText;

// What the die asks before a throw and reports after it.
class IMonopolyDiceHandler {
public:
    // False calls the throw off.
    virtual bool DiceRollToReady(int result) = 0;
    virtual void DiceRolled() = 0;

protected:
    ~IMonopolyDiceHandler() = default;
};

class IMonopolyPlayerHandler {
public:
    // The pawn stands on the last node of its walk.
    virtual void PlayerMoved() = 0;

protected:
    ~IMonopolyPlayerHandler() = default;
};

enum class MonopolyDiceType { One, Twe, Three, Four, Five, Six };
constexpr std::string_view EnumNames(MonopolyDiceType) {
    return "One Twe Three Four Five Six";
}

// A face of the die: how far it moves the pawn, and how the die is turned as it leaves the hand and at rest.
struct MonopolyDiceData {
    static void Describe(Schema<MonopolyDiceData>& schema);

    MonopolyDiceType type = MonopolyDiceType::One;
    int value = 1;
    Vec3 startRotation;
    Vec3 endRotation;
};

// The die: it flies from the hand along a curve, tumbling, lands, bounces once and comes to rest on its face.
class MonopolyDice final : public Component {
public:
    static void Describe(Schema<MonopolyDice>& schema);

    void Init(IMonopolyDiceHandler* handler);
    void Roll();
    // Back in the hand, any throw in flight dropped.
    void ResetPosition();
    bool IsRolling() const { return throwing.IsRunning(); }

    IMonopolyDiceHandler* diceHandler = nullptr;

private:
    Routine Throw(MonopolyDiceData face);

    Curve curvePosition = Curve::Between(0, 1);
    Curve curveRotation = Curve::Between(0, 1);
    std::vector<MonopolyDiceData> diceDatas;
    Handle<Object> start;
    Handle<Object> middle;
    Handle<Object> end;
    float endPositionOffset = 1;
    int rotationCount = 0;
    Vec3 startScale{0.6f, 0.6f, 0.6f};
    float throwTime = 1;
    float bounceTime = 1;
    float bounceY = 1;
    float bounceDivide = 0.5f;
    Handle<ParticleSystem> throwParticleSystem;
    std::vector<AudioClip*> throwAudioClips;
    std::vector<AudioClip*> hitAudioClips;
    RoutineSlot throwing;
};

class MonopolyNode;

// The pawn, which hops from node to node, a fixed time a step.
class MonopolyPlayer final : public Component {
public:
    static void Describe(Schema<MonopolyPlayer>& schema);

    void Init(IMonopolyPlayerHandler* handler, const MonopolyNode& node);
    void Move(std::deque<MonopolyNode*> route);
    bool IsMoving() const { return walking.IsRunning(); }

private:
    Routine Walk();

    Handle<Animator> animator;
    float duration = 1;
    AudioClip* hopAudioClip = nullptr;
    // In place of the hop, onto the start: a lap is run.
    AudioClip* lapAudioClip = nullptr;
    std::deque<MonopolyNode*> nodes;
    IMonopolyPlayerHandler* playerHandler = nullptr;
    RoutineSlot walking;
};

// A tile of the ring: it shows what it pays and lights up while the pawn stands on it.
class MonopolyNode final : public Component {
public:
    static void Describe(Schema<MonopolyNode>& schema);

    void Init(const GameRewardTable::RewardItemData& reward);
    Vec3 Center() const;
    Vec3 Target() const;
    Vec3 Connect() const { return connect; }
    float Spacing() const { return spacing; }
    int NodeIndex() const { return nodeIndex; }
    bool IsEntered() const { return entered; }

private:
    friend class Monopoly;

    void OnCreate() override;
    void Enter(Collider&);
    void Exit(Collider&);

    Handle<SpriteRenderer> boardSpriteRenderer;
    Color enterColor{1, 0.9f, 0.6f, 1};
    Handle<SpriteRenderer> rewardIconSpriteRenderer;
    Handle<WorldText> rewardAmountText;
    Handle<Object> center;
    Handle<Animator> animator;
    float spacing = 0.5f;
    Vec3 connect;
    int nodeIndex = 0;
    bool entered = false;
};

// The dice board: it hands every rule to the settings at the moment of the throw and then only shows the outcome,
// the die's flight and the pawn's walk.
class Monopoly final : public Component, public IMonopolyDiceHandler, public IMonopolyPlayerHandler {
public:
    static void Describe(Schema<Monopoly>& schema);

    void Init();
    // Bound to the roll button.
    void DiceRoll();
    bool DiceRollToReady(int result) override;
    void DiceRolled() override;
    void PlayerMoved() override;

    const std::vector<Handle<MonopolyNode>>& Nodes() const { return monopolyNodes; }
    // Lays the ring: a diamond of four sides walked from the front corner, up-left, up-right, down-right and
    // down-left, each a corner and `lineNodeCount` - 1 tiles, every node given its row of rewards.
    void CreateMonopoly();

private:
    void OnEnable() override;
    Routine ShowResultThenWalk();
    void CreateNode(const Template& nodeTemplate, Object& parent, Vec3 direction, int nodeIndex, Sprite* look);

    GameBuilderMonopolySettings* monopolySettings = nullptr;
    Handle<MonopolyDice> dice;
    Handle<MonopolyPlayer> player;
    Template* bigTemplate = nullptr;
    Template* nodeTemplate = nullptr;
    int lineNodeCount = 6;
    Vec2 nodeDirect{2, 1};
    // The layer the whole board is drawn on, set again once it is laid.
    Layer nodeSortingLayer;
    std::vector<Vec3> directs;
    // The tiles' looks, taken in turn: one list for the corners, one for the tiles between them.
    std::vector<Sprite*> cornerLooks;
    std::vector<Sprite*> tileLooks;
    std::vector<Handle<MonopolyNode>> monopolyNodes;
    Handle<Object> root;
    Handle<MonopolyNode> prevNode;
    int diceResult = 0;
    std::deque<MonopolyNode*> playerMoveNodes;
    bool started = false;
    RoutineSlot showing;
};
