/*
 * Plays a throw on a ring of nodes, from the press of the button to the pawn's last step. Monopoly
 * asks the die to roll, the die asks Monopoly back through DiceRollToReady, and there the settings
 * spend the life and settle the outcome before anything moves. The die then flies, DiceRolled
 * shows the number for a second, the pawn walks the stored route, and PlayerMoved shows the reward
 * and declares the board ready. The flight, the pause and the walk each sit in their own routine
 * slot, so Init can stop all three.
 */
#include "minigames/monopoly/MonopolyBoard.h"

#include <cmath>

#include "GameBuilder/items/GameItem.h"
#include "GameBuilder/items/GameItemManager.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "core/audio/GameAudioManager.h"
#include "core/numbers/CustomValueManager.h"
#include "core/util/SystemUtil.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"
#include "minigames/monopoly/GameBuilderMonopolySettings.h"
#include "minigames/monopoly/MonopolyMove.h"

namespace {

void PlayAny(const std::vector<AudioClip*>& clips) {
    if (clips.empty() || !GameAudioManager::Instance) return;
    GameAudioManager::Instance->PlaySFX(Random::Pick(clips));
}

// A quadratic curve by nested blends: it starts at a, ends at c and is only pulled towards b; at t
// = 0.5 it gives a/4 + b/2 + c/4.
Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

}  // namespace

void MonopolyDiceData::Describe(Schema<MonopolyDiceData>& schema) {
    schema.Field("type", &MonopolyDiceData::type);
    schema.Field("value", &MonopolyDiceData::value);
    schema.Field("startRotation", &MonopolyDiceData::startRotation);
    schema.Field("endRotation", &MonopolyDiceData::endRotation);
}

void MonopolyDice::Describe(Schema<MonopolyDice>& schema) {
    using D = MonopolyDice;
    schema.Field("curvePosition", &D::curvePosition);
    schema.Field("curveRotation", &D::curveRotation);
    schema.Field("diceDatas", &D::diceDatas);
    schema.Required("start", &D::start);
    schema.Required("middle", &D::middle);
    schema.Required("end", &D::end);
    schema.Field("endPositionOffset", &D::endPositionOffset);
    schema.Field("rotationCount", &D::rotationCount);
    schema.Field("startScale", &D::startScale);
    schema.Field("throwTime", &D::throwTime);
    schema.Field("bounceTime", &D::bounceTime);
    schema.Field("bounceY", &D::bounceY);
    schema.Field("bounceDivide", &D::bounceDivide);
    schema.Field("throwParticleSystem", &D::throwParticleSystem);
    schema.Field("throwAudioClips", &D::throwAudioClips);
    schema.Field("hitAudioClips", &D::hitAudioClips);
    schema.Method("Roll", &D::Roll);
}

void MonopolyDice::Init(IMonopolyDiceHandler* handler) {
    diceHandler = handler;
    ResetPosition();
}

void MonopolyDice::ResetPosition() {
    throwing.Stop();
    Owner().SetPosition(start->Position());
    if (throwParticleSystem) throwParticleSystem->Restart();
}

void MonopolyDice::Roll() {
    if (diceDatas.empty()) return;
    const MonopolyDiceData face = Random::Pick(diceDatas);
    // Asked before ResetPosition, so a refused throw leaves the die lying where it was. Once
    // accepted, the throw is already paid and settled, and the flight only shows it.
    if (diceHandler && !diceHandler->DiceRollToReady(face.value)) return;
    ResetPosition();
    Run(throwing, Throw(face));
}

Routine MonopolyDice::Throw(MonopolyDiceData face) {
    Object& die = Owner();
    PlayAny(throwAudioClips);
    // Whole turns on x and z add spin without changing the face that ends up; the random 30 to 40
    // degrees on y vary how the die lies. With rotationCount 2 it ends 720 degrees past
    // endRotation on x and z.
    const Vec3 turns(static_cast<float>(rotationCount) * 360, Random::Range(-40.0f, -30.0f),
                     static_cast<float>(rotationCount) * 360);
    const Vec3 from = face.startRotation, to = face.endRotation + turns;
    const Vec3 a = start->Position(), b = middle->Position(), c = end->Position();
    const auto clamp01 = [](float value) { return std::clamp(value, 0.0f, 1.0f); };

    for (float t = 0; t < throwTime; t += Time::Delta()) {
        const float share = clamp01(t / throwTime);
        const float p = clamp01(curvePosition.Evaluate(share));
        die.SetPosition(Bezier(a, b, c, p));
        // The flight plays only the first bounceDivide part of the rotation curve and the bounce
        // plays the rest: at 0.5 the flight runs it from 0 to 0.5 and the bounce from 0.5 to 1.
        die.SetLocalRotation(Lerp(from, to, clamp01(curveRotation.Evaluate(share * bounceDivide))));
        die.SetLocalScale(Lerp(startScale, Vec3(1), p));
        co_await NextFrame();
    }

    PlayAny(hitAudioClips);
    Vec3 final = c;
    if (glm::length(c - a) > 0.00001f) final += glm::normalize(c - a) * endPositionOffset;
    // Control point of the bounce, not its top: between ends of equal height the die rises half of
    // bounceY.
    const Vec3 hop((c.x + final.x) / 2, final.y + bounceY, final.z);
    // Places the die before testing d, so the last pass sets it exactly at d = 1, and a bounceTime
    // of zero takes a single pass.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float d = bounceTime > 0 ? clamp01(elapsed / bounceTime) : 1;
        die.SetPosition(Bezier(c, hop, final, d));
        die.SetLocalRotation(Lerp(from, to, clamp01(curveRotation.Evaluate(bounceDivide + (1 - bounceDivide) * d))));
        if (d >= 1) break;
        co_await NextFrame();
    }

    // The curves come from data and need not end at 1, so the rest pose is set outright before the
    // handler hears of it.
    die.SetPosition(final);
    die.SetLocalRotation(to);
    die.SetLocalScale(Vec3(1));
    if (diceHandler) diceHandler->DiceRolled();
}

void MonopolyPlayer::Describe(Schema<MonopolyPlayer>& schema) {
    schema.Field("animator", &MonopolyPlayer::animator);
    schema.Field("duration", &MonopolyPlayer::duration);
    schema.Field("hopAudioClip", &MonopolyPlayer::hopAudioClip);
    schema.Field("lapAudioClip", &MonopolyPlayer::lapAudioClip);
}

void MonopolyPlayer::Init(IMonopolyPlayerHandler* handler, const MonopolyNode& node) {
    // Stopping the walk also drops its PlayerMoved call, so an abandoned throw shows no reward.
    walking.Stop();
    nodes.clear();
    playerHandler = handler;
    Owner().SetPosition(node.Target());
    if (animator) {
        animator->SetFloat("Move X", 0);
        animator->SetFloat("Move Y", 0);
        animator->SetFloat("Speed", 0);
    }
}

void MonopolyPlayer::Move(std::deque<MonopolyNode*> route) {
    walking.Stop();
    nodes = std::move(route);
    Run(walking, Walk());
}

// An empty route, as from a face worth 0, goes straight to PlayerMoved, so the turn still ends.
Routine MonopolyPlayer::Walk() {
    Object& pawn = Owner();
    while (!nodes.empty()) {
        const MonopolyNode* node = nodes.front();
        nodes.pop_front();
        const Vec3 from = pawn.Position(), to = node->Target();
        const Vec3 dir = glm::length(to - from) < 0.00001f ? Vec3(0) : glm::normalize(to - from);
        const AudioClip* hop = node->NodeIndex() == 0 && lapAudioClip ? lapAudioClip : hopAudioClip;
        if (hop && GameAudioManager::Instance) GameAudioManager::Instance->PlaySFX(hop);
        for (float t = 0; t < duration;) {
            // Time is added before the position is set, so the last pass reaches a share of 1 and
            // the next step starts exactly on this node.
            t += Time::Delta();
            if (animator) {
                animator->SetFloat("Move X", dir.z < -0.5f ? 1 : dir.x);
                animator->SetFloat("Move Y", 0);
                animator->SetFloat("Speed", glm::length(dir));
            }
            pawn.SetPosition(Lerp(from, to, std::clamp(duration > 0 ? t / duration : 1, 0.0f, 1.0f)));
            co_await NextFrame();
        }
    }
    if (animator) {
        animator->SetFloat("Move X", 0);
        animator->SetFloat("Move Y", 0);
        animator->SetFloat("Speed", 0);
    }
    if (playerHandler) playerHandler->PlayerMoved();
}

void MonopolyNode::Describe(Schema<MonopolyNode>& schema) {
    schema.Required("boardSpriteRenderer", &MonopolyNode::boardSpriteRenderer);
    schema.Field("enterColor", &MonopolyNode::enterColor);
    schema.Required("rewardIconSpriteRenderer", &MonopolyNode::rewardIconSpriteRenderer);
    schema.Required("rewardAmountText", &MonopolyNode::rewardAmountText);
    schema.Required("center", &MonopolyNode::center);
    schema.Field("animator", &MonopolyNode::animator);
    schema.Field("spacing", &MonopolyNode::spacing);
    schema.Field("connect", &MonopolyNode::connect);
    schema.Field("nodeIndex", &MonopolyNode::nodeIndex);
}

void MonopolyNode::OnCreate() {
    if (auto* area = Owner().Get<Collider>()) {
        area->OnEnter.Subscribe(this, &MonopolyNode::Enter);
        area->OnExit.Subscribe(this, &MonopolyNode::Exit);
    }
}

void MonopolyNode::Init(const GameRewardTable::RewardItemData& reward) {
    const IconTemplate* icons = reward.Item ? reward.Item->IconTemplate : nullptr;
    rewardIconSpriteRenderer->sprite = icons ? icons->IconXL : nullptr;
    // The item decides how its amount reads; without an item the raw text from the table is used.
    const std::string amount =
        reward.Item ? GameItemManager::Parse(reward.Item, reward.Amount)->Amount() : reward.Amount;
    rewardAmountText->SetText(CustomValueManager::Instance ? CustomValueManager::Instance->Parse(amount) : amount);
}

Vec3 MonopolyNode::Center() const {
    return Owner().Position();
}

Vec3 MonopolyNode::Target() const {
    return center ? center->Position() : Owner().Position();
}

void MonopolyNode::Enter(Collider&) {
    entered = true;
    if (animator) animator->SetInt("State", 1);
    boardSpriteRenderer->color = enterColor;
}

void MonopolyNode::Exit(Collider&) {
    entered = false;
    if (animator) animator->SetInt("State", 0);
    boardSpriteRenderer->color = Color(1, 1, 1, 1);
}

void Monopoly::Describe(Schema<Monopoly>& schema) {
    schema.Required("monopolySettings", &Monopoly::monopolySettings);
    schema.Required("dice", &Monopoly::dice);
    schema.Required("player", &Monopoly::player);
    schema.Field("bigTemplate", &Monopoly::bigTemplate);
    schema.Field("nodeTemplate", &Monopoly::nodeTemplate);
    schema.Field("lineNodeCount", &Monopoly::lineNodeCount);
    schema.Field("nodeDirect", &Monopoly::nodeDirect);
    schema.Required("nodeSortingLayer", &Monopoly::nodeSortingLayer);
    schema.Field("cornerLooks", &Monopoly::cornerLooks);
    schema.Field("tileLooks", &Monopoly::tileLooks);
    schema.Field("monopolyNodes", &Monopoly::monopolyNodes);
    schema.Method("Init", &Monopoly::Init);
    schema.Method("DiceRoll", &Monopoly::DiceRoll);
}

void Monopoly::OnEnable() {
    if (!std::exchange(started, true)) Init();
}

void Monopoly::Init() {
    // Nodes already listed in the data keep their layout, and the loop below fills in their
    // rewards.
    if (monopolyNodes.empty()) CreateMonopoly();
    monopolySettings->Init();
    const auto* rewards = monopolySettings->RewardTable ? &monopolySettings->RewardTable->Rewards : nullptr;
    for (std::size_t i = 0; i < monopolyNodes.size(); ++i) {
        if (monopolyNodes[i] && rewards && i < rewards->size()) monopolyNodes[i]->Init((*rewards)[i]);
    }
    // A pending result pause would otherwise send the pawn walking after it has been put back.
    showing.Stop();
    dice->diceHandler = this;
    dice->ResetPosition();
    // A throw of 0 borrows Plan's range check: a saved node of 30 on a ring of 24 becomes 0, so
    // the index below stays valid.
    const int node =
        MonopolyMove::Plan(monopolySettings->CurrentNodeIndex(), 0, static_cast<int>(monopolyNodes.size())).from;
    if (!monopolyNodes.empty()) player->Init(this, *monopolyNodes[node]);
}

void Monopoly::DiceRoll() {
    dice->Roll();
}

bool Monopoly::DiceRollToReady(int result) {
    diceResult = result;
    const int count = static_cast<int>(monopolyNodes.size());
    if (count == 0) return false;
    // Planned before UseLife, which moves the saved node; planning afterwards would start the
    // route from the landing.
    const MonopolyMove move = MonopolyMove::Plan(monopolySettings->CurrentNodeIndex(), result, count);
    if (!monopolySettings->UseLife(move.landing, move.laps)) return false;
    playerMoveNodes.clear();
    for (int node : move.path) playerMoveNodes.push_back(monopolyNodes[node]);
    return true;
}

void Monopoly::DiceRolled() {
    Run(showing, ShowResultThenWalk());
}

Routine Monopoly::ShowResultThenWalk() {
    monopolySettings->ShowDiceResult(diceResult);
    co_await Seconds(1);
    player->Move(playerMoveNodes);
}

void Monopoly::PlayerMoved() {
    // The rewards were paid at the throw and are only shown here. Ready comes last because it
    // opens the next throw.
    monopolySettings->ShowReward();
    monopolySettings->Ready();
}

void Monopoly::CreateMonopoly() {
    if (!bigTemplate || !nodeTemplate || lineNodeCount < 1) return;
    const float x = nodeDirect.x, y = nodeDirect.y;
    directs = {{-x, y, 0}, {x, y, 0}, {x, -y, 0}, {-x, -y, 0}};
    if (root) root->Destroy();
    root = &Object::Create("Root", &Owner());
    monopolyNodes.clear();
    prevNode = nullptr;
    int index = 0, corners = 0, tiles = 0;
    const auto look = [](const std::vector<Sprite*>& looks, int& turn) {
        // The counter keeps running from one side to the next: three looks go 0, 1, 2, 0. An empty
        // list leaves the template's own sprite.
        return looks.empty() ? nullptr : looks[turn++ % looks.size()];
    };
    for (int side = 0; side < 4; ++side) {
        // A corner ends the previous side, so it is placed along that side's direction; the first
        // has nothing before it. With lineNodeCount 6 the corners are nodes 0, 6, 12 and 18 of 24.
        CreateNode(*bigTemplate, *root, side == 0 ? Vec3(0) : directs[side - 1], index++, look(cornerLooks, corners));
        for (int i = 1; i < lineNodeCount; ++i) {
            CreateNode(*nodeTemplate, *root, directs[side], index++, look(tileLooks, tiles));
        }
    }
    SystemUtil::ChangeLayersRecursively(Owner(), nodeSortingLayer, true);
}

// The nodeTemplate parameter hides the member of that name, so corners are made from the
// bigTemplate passed in. The first node keeps the position it was made with.
void Monopoly::CreateNode(const Template& nodeTemplate, Object& parent, Vec3 direction, int nodeIndex, Sprite* look) {
    Object& made = nodeTemplate.Instantiate(&parent);
    auto* node = made.Get<MonopolyNode>();
    if (!node) return;
    node->nodeIndex = nodeIndex;
    if (look) node->boardSpriteRenderer->sprite = look;
    if (prevNode) {
        const Vec3 step = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3(0);
        // Neighbours lie apart by the sum of both spacings, 0.5 + 0.5 = 1 by default, so a corner
        // with more spacing pushes the tiles on either side away.
        made.SetLocalPosition(prevNode->Owner().LocalPosition() + step * (prevNode->Spacing() + node->Spacing()));
    }
    const auto* rewards = monopolySettings->RewardTable ? &monopolySettings->RewardTable->Rewards : nullptr;
    if (rewards && nodeIndex < static_cast<int>(rewards->size())) node->Init((*rewards)[nodeIndex]);
    prevNode = node;
    monopolyNodes.emplace_back(node);
}
