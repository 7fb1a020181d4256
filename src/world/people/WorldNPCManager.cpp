#include "world/people/WorldNPCManager.h"

#include <algorithm>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/people/WorldNPC.h"

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

WaypointTemplate* RouteTo(const GameBlock& from, const GameBlock& to) {
    for (const GameBlock::BlockNPCCallWaypointData& row : from.NPCCallWaypoints) {
        if (row.CallBlock && row.CallBlock->ID == to.ID) return row.WaypointTemplate;
    }
    return nullptr;
}

}  // namespace

void WorldNPCManager::Describe(Schema<WorldNPCManager>& schema) {
    schema.Required("worldNPCPrefab", &WorldNPCManager::worldNPCPrefab);
}

void WorldNPCManager::Init() {
    fromBlocks.clear();
    toBlocks.clear();
}

void WorldNPCManager::AddNPCBlock(GameBlock& from) {
    if (!from.UseNPCCall) return;
    AddOnce(fromBlocks, from);
    Call();
}

void WorldNPCManager::AddCallBlock(GameBlock& to) {
    AddOnce(toBlocks, to);
    Call();
}

void WorldNPCManager::Call() {
    if (fromBlocks.empty()) return;
    for (auto toIt = toBlocks.begin(); toIt != toBlocks.end(); ++toIt) {
        GameBlock* from = GetFrom(**toIt);
        if (!from) continue;
        GameBlock* to = *toIt;
        toBlocks.erase(toIt);
        std::erase(fromBlocks, from);
        CreateWorldNPC(*from, *to);
        return;
    }
}

GameBlock* WorldNPCManager::GetFrom(const GameBlock& to) const {
    for (GameBlock* from : fromBlocks) {
        if (RouteTo(*from, to)) return from;
    }
    return nullptr;
}

WorldNPC* WorldNPCManager::Make(Object* parent) const {
    Object& walker = worldNPCPrefab->Instantiate(parent);
    return &walker.Require<WorldNPC>();
}

void WorldNPCManager::CreateWorldNPC(GameBlock& from, GameBlock& to) {
    if (area) Make(area)->Init(from, to);
}

WorldNPC* WorldNPCManager::SpawnNPC(GameBlock& from) {
    if (!area) return nullptr;
    WorldNPC* walker = Make(area);
    walker->Init(from);
    return walker;
}

WorldNPC* WorldNPCManager::SpawnNPC(GameNPC& npc, WaypointTemplate& route) {
    if (!area) return nullptr;
    WorldNPC* walker = Make(area);
    walker->Init(npc, route);
    return walker;
}

WorldNPC* WorldNPCManager::SpawnNPCTest(GameBlock& block) {
    WorldNPC* walker = Make(nullptr);
    walker->InitTest(block);
    return walker;
}

WorldNPC* WorldNPCManager::SpawnNPCTest(GameNPC& npc, WaypointTemplate& route) {
    WorldNPC* walker = Make(nullptr);
    walker->InitTest(npc, route);
    return walker;
}

void WorldNPCArea::OnCreate() {
    if (WorldNPCManager::Instance) WorldNPCManager::Instance->SetArea(&Owner());
}

void WorldNPCArea::OnDestroy() {
    if (WorldNPCManager::Instance && WorldNPCManager::Instance->Area() == &Owner()) {
        WorldNPCManager::Instance->SetArea(nullptr);
    }
}

NPCRoot* WorldNPC::Make(GameNPC* npc, WaypointTemplate* route) {
    if (!npc || !npc->RootPrefab || !route || route->Waypoints.empty()) {
        Owner().Destroy();
        return nullptr;
    }
    NPCRoot& root = npc->RootPrefab->Instantiate(&Owner()).Require<NPCRoot>();
    npcRoot = root;
    root.Init(*npc, *route, this);
    return &root;
}

void WorldNPC::Init(GameBlock& home, GameBlock& visited) {
    from = &home;
    to = &visited;
    state = 1;
    from->ExitBlock();
    if (NPCRoot* root = Make(from->GameNPC, RouteTo(*from, *to))) root->Go();
}

void WorldNPC::Init(GameBlock& home) {
    from = &home;
    state = 2;
    if (NPCRoot* root = Make(from->GameNPC, from->NPCWaypointEntry.Template)) root->Go();
}

void WorldNPC::Init(GameNPC& npc, WaypointTemplate& route) {
    if (NPCRoot* root = Make(&npc, &route)) root->Go();
}

void WorldNPC::InitTest(GameBlock& home) {
    from = &home;
    state = 2;
    if (NPCRoot* root = Make(from->GameNPC, from->NPCWaypointEntry.Template)) root->Build();
}

void WorldNPC::InitTest(GameNPC& npc, WaypointTemplate& route) {
    if (NPCRoot* root = Make(&npc, &route)) root->Build();
}

void WorldNPC::OnNPCWait() {
    if (npcRoot) npcRoot->Continue();
}

void WorldNPC::OnNPCBuilded() {
    if (npcRoot) npcRoot->Go();
    inited = true;
}

void WorldNPC::OnNPCGoal() {
    if (state == 1) {
        Run(Visited());
    } else if (state == 2) {
        Run(Home());
    } else {
        Owner().Destroy();
    }
}

Routine WorldNPC::Visited() {
    to->EnterBlock();
    npcRoot->Hide();
    co_await Seconds(static_cast<float>(Random::Range(10, 15)));
    state = 2;
    to->ExitBlock();
    to->LeaveNPC();
    npcRoot->Back();
    npcRoot->Show();
}

Routine WorldNPC::Home() {
    from->EnterBlock();
    npcRoot->Hide();
    co_await Seconds(static_cast<float>(Random::Range(5, 10)));
    if (WorldNPCManager::Instance) WorldNPCManager::Instance->AddNPCBlock(*from);
    Owner().Destroy();
}
