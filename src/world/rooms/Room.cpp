/*
 * Builds a room from its saved contents: each placed piece becomes an instantiated root prefab,
 * which then sets up its own visual, sorting, effect, animator and walking. Room picks the pieces
 * and their parent; for characters and decorations it also writes the place and scale into the
 * installation template just before the piece is built. That template is shared, so it must be
 * read before the next piece overwrites it. In the roots, PlaceVisual comes first, because the
 * later steps use the visual and the placed root.
 */
#include "world/rooms/Room.h"

#include "GameBuilder/database/GameDatabase.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/rooms/GameRoom.h"
#include "GameBuilder/rooms/GameRoomCharacter.h"
#include "GameBuilder/rooms/GameRoomDecoration.h"
#include "GameBuilder/rooms/GameRoomTheme.h"
#include "GameBuilder/templates/InstallationTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "world/effects/VisualEffectsManager.h"
#include "world/rooms/AIMovement.h"
#include "world/skins/NPCSkinBehaviour.h"

// ---- Room

void Room::Describe(Schema<Room>& schema) {
    schema.Required("notWalkableArea", &Room::notWalkableArea);
}

void Room::Spawn(GameRoom& room) {
    // The three Add methods read gameRoom, so it must be set before them.
    gameRoom = &room;
    AddTheme(true);
    AddCharacter(true);
    AddDecoration(true);
}

void Room::AddTheme(bool isSkipBuild) {
    const GameRoomTheme* theme = gameRoom->ShownTheme();
    if (theme && theme->Background) AddInstallation(*theme->Background, isSkipBuild);
}

// Saved ids that the content no longer has are passed over, and stay in the save.
void Room::AddCharacter(bool isSkipBuild) {
    for (int id : gameRoom->EquipCharacterIds()) {
        if (const GameRoomCharacter* character = GameDatabase::Instance->RoomCharacters().Find(id)) {
            SpawnCharacter(*character, isSkipBuild);
        }
    }
}

void Room::AddDecoration(bool isSkipBuild) {
    const GameRoomTheme* theme = gameRoom->ShownTheme();
    // Placed decorations are kept by the theme, so without a shown theme there are none to build;
    // placed characters are kept by the room itself.
    if (!theme) return;
    for (int id : theme->EquipDecorationIds()) {
        if (const GameRoomDecoration* decoration = GameDatabase::Instance->RoomDecorations().Find(id)) {
            SpawnDecoration(*decoration, isSkipBuild);
        }
    }
}

void Room::SpawnCharacter(const GameRoomCharacter& character, bool isSkipBuild) {
    InstallationTemplate* installation = character.Character.InstallationTemplate;
    if (!installation || !character.WorldNPC) return;
    // The template is changed in place, not copied: this character's position and scale are
    // written into it and read at once by the root's Init.
    installation->InstallPosition = character.Character.InstallPosition;
    installation->InstallScale = character.Character.InstallScale;
    AddInstallationNPC(*character.WorldNPC, *installation, isSkipBuild);
}

void Room::SpawnDecoration(const GameRoomDecoration& decoration, bool isSkipBuild) {
    // Groups may share one template. If two do, with places P and Q, the first piece is built at P
    // before the second writes Q, so the writes and the builds cannot be split into two loops.
    for (const RoomInstallData& group : decoration.Groups) {
        if (!group.InstallationTemplate) continue;
        group.InstallationTemplate->InstallPosition = group.InstallPosition;
        group.InstallationTemplate->InstallScale = group.InstallScale;
        AddInstallation(*group.InstallationTemplate, isSkipBuild);
    }
}

Object& Room::ParentFor(const InstallationTemplate& installation) const {
    return installation.NotWalkable ? *notWalkableArea : Owner();
}

Object* Room::AddInstallation(InstallationTemplate& installation, bool isSkipBuild) {
    if (!installation.RootPrefab) return nullptr;
    Object& made = installation.RootPrefab->Instantiate();
    made.SetParent(&ParentFor(installation), Keep::World);
    made.Require<InstallationRoot>().Init(installation, isSkipBuild);
    return &made;
}

Object* Room::AddInstallationNPC(GameNPC& npc, InstallationTemplate& installation, bool isSkipBuild) {
    if (!installation.RootPrefab) return nullptr;
    Object& made = installation.RootPrefab->Instantiate();
    made.SetParent(&ParentFor(installation), Keep::World);
    // A character's prefab must carry an InstallationNPCRoot, where AddInstallation asks only for
    // an InstallationRoot.
    made.Require<InstallationNPCRoot>().Init(npc, installation, isSkipBuild);
    return &made;
}

// ---- One piece

Object& InstallationRoot::PlaceVisual(InstallationTemplate& installation) {
    installationTemplate = &installation;
    // The root is moved back by the visual's own offset. With an install position of (5, 3), an
    // offset of (1, 0.5) and an install scale of 1, the root stands at (4, 2.5) and the visual at
    // (5, 3).
    Owner().SetPosition(installation.InstallPosition - installation.Position);
    Owner().SetLocalScale(installation.InstallScale);
    // Without a prefab an empty object takes its place, so that the later steps still have a
    // visual.
    Object& look = installation.VisualPrefab ? installation.VisualPrefab->Instantiate(&Owner())
                                             : Object::Create("Visual", &Owner());
    look.SetLocalPosition(installation.Position);
    look.SetLocalScale(installation.Scale);
    visual = look;
    return look;
}

void InstallationRoot::Sort(const InstallationTemplate& installation) const {
    Owner().Add<SortingGroup>(installation.SpriteSortingLayerID, installation.SpriteSortingOrder);
    // Inactive sprites are included, so one that is switched on later already sorts like the rest.
    for (SpriteRenderer* sprite : visual->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->sortPoint = installation.SpriteSortPoint;
    }
}

void InstallationRoot::ShowBuildEffect(const InstallationTemplate& installation, bool isSkipBuild) {
    if (isSkipBuild || !installation.UseBuildVisualEffect || !VisualEffectsManager::Instance) return;
    VisualEffectsManager::Instance->Show(installation.BuildVisualEffectEntry, Owner());
}

void InstallationRoot::Walk(const InstallationTemplate& installation) {
    if (!installation.UseNavMeshAgent) return;
    NavigationAgent& agent = Owner().Add<NavigationAgent>();
    agent.speed = installation.NavMeshAgentSpeed;
    agent.acceleration = installation.NavMeshAgentAcceleration;
    agent.stoppingDistance = installation.NavMeshAgentStoppingDistance;
    agent.autoBraking = installation.NavMeshAgentAutoBraking;
    agent.radius = installation.NavMeshAgentRadius;
    agent.avoidance = static_cast<Avoidance>(installation.NavMeshAgentQuality);
    // The agent never turns its object; the angular speed and the height have nothing to act on in a flat room.
    navMeshAgent = agent;
    AIMovement& movement = Owner().Add<AIMovement>();
    // These must be set before movement.Init, which draws the first pause from the delays.
    movement.radius = installation.WalkRadius;
    movement.moveDelayMin = installation.WalkDelay.x;
    movement.moveDelayMax = installation.WalkDelay.y;
    // When no animator was made from the template, one that the visual carries is used; if there
    // is none, the piece walks without animation values.
    if (!animator) animator = visual->GetInChildren<Animator>(Inactive::Include);
    movement.Init(agent, animator);
    aiMovement = movement;
}

void InstallationRoot::Init(InstallationTemplate& installation, bool isSkipBuild) {
    Object& look = PlaceVisual(installation);
    if (installation.Animator) {
        Animator& made = look.Add<Animator>(installation.Animator);
        // The trigger is set even when isSkipBuild is true; here that flag only holds back the
        // visual effect.
        made.SetTrigger("Build");
        animator = made;
    }
    ShowBuildEffect(installation, isSkipBuild);
    Sort(installation);
    // Walking comes after the animator is made, because Walk hands it to the movement.
    Walk(installation);
}

void InstallationNPCRoot::Init(GameNPC& newNpc, InstallationTemplate& installation, bool isSkipBuild) {
    npc = &newNpc;
    Object& look = PlaceVisual(installation);
    ShowBuildEffect(installation, isSkipBuild);
    Sort(installation);
    if (npc->VisualSpriteLibraryAsset) Owner().Add<NPCSkinBehaviour>().Init(*npc, look);
    // The template's animator acts as a switch: without it the townsperson's animator is not used
    // either, and a walking character falls back on one in the visual. With it, the template's own
    // serves only when the townsperson has none.
    if (installation.Animator) {
        // The template says that the character is animated; it moves as its townsperson does.
        Animator& made = look.Add<Animator>(npc->Animator ? npc->Animator : installation.Animator);
        made.SetTrigger("Build");
        animator = made;
    }
    Walk(installation);
}
