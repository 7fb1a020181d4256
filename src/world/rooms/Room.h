#pragma once

#include "engine/scene/Component.h"

class AIMovement;
class Animator;
class GameNPC;
class GameRoom;
class GameRoomCharacter;
class GameRoomDecoration;
class InstallationTemplate;
class NavigationAgent;

// The room of the room scene, on the root of a room's template: the shown theme's background, the placed characters
// and that theme's placed decorations, each an installation. Furniture that blocks the floor goes under
// `notWalkableArea`, which the template's navigation surface keeps out of the walkable floor.
class Room final : public Component {
public:
    static void Describe(Schema<Room>& schema);

    // Builds everything placed, without build effects.
    void Spawn(GameRoom& room);
    void AddTheme(bool isSkipBuild);
    void AddCharacter(bool isSkipBuild);
    void AddDecoration(bool isSkipBuild);
    void SpawnCharacter(const GameRoomCharacter& character, bool isSkipBuild);
    void SpawnDecoration(const GameRoomDecoration& decoration, bool isSkipBuild);
    // Null when the template has no root prefab.
    Object* AddInstallation(InstallationTemplate& installation, bool isSkipBuild);
    Object* AddInstallationNPC(GameNPC& npc, InstallationTemplate& installation, bool isSkipBuild);

    Object& NotWalkableArea() const { return *notWalkableArea; }
    GameRoom* CurrentRoom() const { return gameRoom; }

private:
    Object& ParentFor(const InstallationTemplate& installation) const;

    Handle<Object> notWalkableArea;
    GameRoom* gameRoom = nullptr;
};

// The root of one placed piece: it stands the visual at the install position, sorts it, and lets it wander when its
// template walks.
class InstallationRoot : public Component {
public:
    void Init(InstallationTemplate& installation, bool isSkipBuild);

    InstallationTemplate* Template() const { return installationTemplate; }
    Object* Visual() const { return visual; }
    Animator* GetAnimator() const { return animator; }
    NavigationAgent* Agent() const { return navMeshAgent; }
    AIMovement* Movement() const { return aiMovement; }

protected:
    // The visual under the root, at the template's place; the root at the install position less that place.
    Object& PlaceVisual(InstallationTemplate& installation);
    void Sort(const InstallationTemplate& installation) const;
    void ShowBuildEffect(const InstallationTemplate& installation, bool isSkipBuild);
    // An agent and the wandering, when the template asks for them.
    void Walk(const InstallationTemplate& installation);

    InstallationTemplate* installationTemplate = nullptr;
    Handle<Object> visual;
    Handle<NavigationAgent> navMeshAgent;
    Handle<AIMovement> aiMovement;
    Handle<Animator> animator;
};

// The root of a placed character: a townsperson's figure, in its selected skin.
class InstallationNPCRoot final : public InstallationRoot {
public:
    void Init(GameNPC& npc, InstallationTemplate& installation, bool isSkipBuild);

    GameNPC* Npc() const { return npc; }

private:
    GameNPC* npc = nullptr;
};
