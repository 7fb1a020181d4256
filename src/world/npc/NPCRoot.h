#pragma once

#include "core/touch/EventTriggerBehaviour.h"
#include "engine/base/Math.h"
#include "world/movement/WaypointMovement.h"
#include "world/shot/CharacterShot.h"

class Animator;
class GameNPC;
class SortingGroup;
class Template;

// What the owner of a townsperson hears: a check point, the end of the route, the end of the arrival shot.
class INPCListener {
public:
    virtual void OnNPCWait() = 0;
    virtual void OnNPCGoal() = 0;
    virtual void OnNPCBuilded() = 0;

protected:
    ~INPCListener() = default;
};

// A townsperson in the town: its visual, made from its definition, and its walk along a route. The listener is a
// tracked object, usually the walker that owns this root.
class NPCRoot : public Component, public IWaypointMovementListener, public ICharacterShotListener {
public:
    static void Describe(Schema<NPCRoot>& schema);

    // Builds the figure and stands it on the route's first point.
    void Init(GameNPC& npc, WaypointTemplate& route, INPCListener* listener);
    // Plays the arrival shot; the listener hears OnNPCBuilded at its end.
    void Build();
    void Go();
    void Continue() { Go(); }
    void Back();
    // A hidden townsperson does not move.
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    GameNPC* Npc() const { return npc; }
    Object* Visual() const { return npcVisual; }
    Animator* GetAnimator() const { return animator; }
    WaypointMovement* Movement() const { return waypointMovement; }

    void OnCheckPoint() override;
    void OnChangeSortingOrder(int sortingOrder) override;
    void OnGoal() override;
    void OnCharacterShotEnd() override;

    Template* characterShotPrefab = nullptr;

private:
    GameNPC* npc = nullptr;
    WaypointTemplate* waypointTemplate = nullptr;
    Handle<INPCListener> npcListener;
    Handle<Object> npcVisual;
    Handle<SortingGroup> visualSortingGroup;
    Handle<Animator> animator;
    Handle<WaypointMovement> waypointMovement;
};

// A tap on a townsperson: it jolts, and may sound and show a text.
class NPCClickBehaviour final : public EventTriggerBehaviour {
public:
    void Init(GameNPC& npc);
    void Click() override;

    Vec3 punchScale{0.1f, 0.1f, 0};

private:
    GameNPC* npc = nullptr;
};
