/*
 * Matches blocks that offer a townsperson with blocks that call for one, and free break points
 * with room characters who want a rest, then runs the walk for each match. An Add method puts its
 * entry in a waiting list and tries for one pair at once; both sides leave their lists before the
 * walker is made. The walker's state number tells its goal callback which leg has just ended, and
 * timed routines turn it round or finish it. After a full round trip the walker hands its home
 * block, or its break point and character, back to the manager.
 */
#include "world/people/WorldNPCManager.h"

#include <algorithm>

#include "GameBuilder/areas/GameBreakPoint.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "engine/assets/Schema.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "world/people/BreakPoint.h"
#include "world/people/RoomWorldNPC.h"
#include "world/people/WorldNPC.h"

namespace {

// Entries are compared by address. Adding one that already waits changes nothing, so it keeps its
// place and is not listed twice.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Blocks are matched by ID, not by address. The first row with the right ID decides, so a row
// whose template is null counts as no route.
WaypointTemplate* RouteTo(const GameBlock& from, const GameBlock& to) {
    for (const GameBlock::BlockNPCCallWaypointData& row : from.NPCCallWaypoints) {
        if (row.CallBlock && row.CallBlock->ID == to.ID) return row.WaypointTemplate;
    }
    return nullptr;
}

WaypointTemplate* RouteTo(const GameBreakPoint& breakPoint, const GameBlock& from) {
    for (const GameBreakPoint::BreakPointCallBlockData& row : breakPoint.CallBlocks) {
        if (row.Block && row.Block->ID == from.ID) return row.WaypointTemplate;
    }
    return nullptr;
}

}  // namespace

void WorldNPCManager::Describe(Schema<WorldNPCManager>& schema) {
    schema.Required("worldNPCPrefab", &WorldNPCManager::worldNPCPrefab);
    schema.Required("roomWorldNPCPrefab", &WorldNPCManager::roomWorldNPCPrefab);
}

void WorldNPCManager::OnCreate() {
    Singleton::OnCreate();
    if (IsInstance()) GameBlock::OnBlockNPCCalled.Subscribe(this, &WorldNPCManager::AddCallBlock);
}

void WorldNPCManager::OnDestroy() {
    GameBlock::OnBlockNPCCalled.Unsubscribe(this, &WorldNPCManager::AddCallBlock);
}

void WorldNPCManager::Init() {
    fromBlocks.clear();
    toBlocks.clear();
    InitBreakPoint();
}

void WorldNPCManager::InitBreakPoint() {
    breakPoints.clear();
    roomWorldNPCs.clear();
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

// One pair per call is enough while routes stay unchanged: a new match must include the entry just
// added, and sending it takes that entry out again. If X and Y are calling and the only offering
// block has a route to Y alone, X is passed over and keeps its place while Y is served.
void WorldNPCManager::Call() {
    if (fromBlocks.empty()) return;
    for (auto toIt = toBlocks.begin(); toIt != toBlocks.end(); ++toIt) {
        GameBlock* from = GetFrom(**toIt);
        if (!from) continue;
        // The pointer is copied before the erase, which invalidates the iterator, so the loop must
        // return afterwards and not step on. Both lists are settled before the walker starts.
        GameBlock* to = *toIt;
        toBlocks.erase(toIt);
        std::erase(fromBlocks, from);
        CreateWorldNPC(*from, *to);
        return;
    }
}

// New offers go to the back of the list, so among several blocks with a route the one waiting
// longest is sent.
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

// A non-null result does not promise a figure: Init destroys the walker's object when the prefab
// or the route is missing, so a caller checks Root() first.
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

void WorldNPCManager::AddBreakPoint(GameBreakPoint& breakPoint) {
    AddOnce(breakPoints, breakPoint);
    CallRoom();
}

void WorldNPCManager::AddRoomNPC(RoomWorldNPCData& roomWorldNPC) {
    AddOnce(roomWorldNPCs, roomWorldNPC);
    CallRoom();
}

// The order of the break point's rows comes before the order of waiting. With rows for blocks A
// and B, and a visitor from B waiting ahead of one from A, the visitor from A is chosen.
WorldNPCManager::RoomWorldNPCData* WorldNPCManager::FindRoomWorldNPC(const GameBreakPoint& breakPoint,
                                                                     const std::vector<RoomWorldNPCData*>& waiting) {
    for (const GameBreakPoint::BreakPointCallBlockData& row : breakPoint.CallBlocks) {
        if (!row.Block) continue;
        for (RoomWorldNPCData* visitor : waiting) {
            if (visitor->block && visitor->block->ID == row.Block->ID) return visitor;
        }
    }
    return nullptr;
}

void WorldNPCManager::CallRoom() {
    if (roomWorldNPCs.empty()) return;
    for (auto pointIt = breakPoints.begin(); pointIt != breakPoints.end(); ++pointIt) {
        RoomWorldNPCData* visitor = FindRoomWorldNPC(**pointIt, roomWorldNPCs);
        if (!visitor) continue;
        GameBreakPoint* breakPoint = *pointIt;
        breakPoints.erase(pointIt);
        std::erase(roomWorldNPCs, visitor);
        if (area) roomWorldNPCPrefab->Instantiate(area).Require<RoomWorldNPC>().Init(*breakPoint, *visitor);
        return;
    }
}

void WorldNPCArea::OnCreate() {
    if (WorldNPCManager::Instance) WorldNPCManager::Instance->SetArea(&Owner());
}

// The area is cleared only if it is still this one. When a new area registers before the old one
// is destroyed, the new one stays in place.
void WorldNPCArea::OnDestroy() {
    if (WorldNPCManager::Instance && WorldNPCManager::Instance->Area() == &Owner()) {
        WorldNPCManager::Instance->SetArea(nullptr);
    }
}

void BreakPoint::Describe(Schema<BreakPoint>&) {}

void BreakPoint::Init(GameBreakPoint& breakPoint) {
    definition = &breakPoint;
    Run(Open());
}

Routine BreakPoint::Open() {
    co_await Seconds(Random::Range(definition->StartDelayMin, definition->StartDelayMax));
    if (WorldNPCManager::Instance) WorldNPCManager::Instance->AddBreakPoint(*definition);
}

void RoomWorldNPC::Init(GameBreakPoint& point, WorldNPCManager::RoomWorldNPCData& visitor) {
    breakPoint = &point;
    roomWorldNPC = &visitor;
    // 1 is the way to the break point and 2 the way back. It is set before the walk starts,
    // because OnNPCGoal reads it to choose the next step.
    state = 1;
    WaypointTemplate* route = visitor.block ? RouteTo(point, *visitor.block) : nullptr;
    if (!visitor.npc || !visitor.npc->RootPrefab || !route || route->Waypoints.empty()) {
        Owner().Destroy();
        return;
    }
    NPCRoot& root = visitor.npc->RootPrefab->Instantiate(&Owner()).Require<NPCRoot>();
    npcRoot = root;
    root.Init(*visitor.npc, *route, this);
    root.Go();
}

bool RoomWorldNPC::IsGoalDestroy() {
    npcRoot = nullptr;
    return true;
}

void RoomWorldNPC::OnNPCGoal() {
    if (state == 1) {
        Run(Rest());
    } else if (state == 2) {
        Run(Return());
    } else {
        Owner().Destroy();
    }
}

Routine RoomWorldNPC::Rest() {
    co_await Seconds(static_cast<float>(breakPoint->BreakTime));
    // The state changes before Back, so the next goal runs Return and not a second rest.
    state = 2;
    if (npcRoot) npcRoot->Back();
}

Routine RoomWorldNPC::Return() {
    if (npcRoot) npcRoot->Hide();
    co_await Seconds(Random::Range(breakPoint->StartDelayMin, breakPoint->StartDelayMax));
    // The break point is free before the character asks again, so the same pair may start at once.
    if (WorldNPCManager::Instance) {
        // Another character already waiting for this point can be taken here, ahead of the one who
        // has just come back.
        WorldNPCManager::Instance->AddBreakPoint(*breakPoint);
        WorldNPCManager::Instance->AddRoomNPC(*roomWorldNPC);
    }
    Owner().Destroy();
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

// The state stays 0, so reaching the goal destroys the walker; from and to stay null, and no step
// of this walk reads them.
void WorldNPC::Init(GameNPC& npc, WaypointTemplate& route) {
    if (NPCRoot* root = Make(&npc, &route)) root->Go();
}

// Build is called in place of Go; the walk begins when OnNPCBuilded is called.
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
    // From here the next goal means home. Back is called while the figure is still hidden, so it
    // is already on its return when Show brings it into view.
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
    // This walker offers its home block only now, after the pause indoors. The offer may start the
    // next visit at once, with a walker of its own, before this one is destroyed.
    if (WorldNPCManager::Instance) WorldNPCManager::Instance->AddNPCBlock(*from);
    Owner().Destroy();
}
