// The small records that definitions point to, and the type entries of the lists' tabs.

#include <fmt/core.h>

#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/blocks/GameBlockTable.h"
#include "GameBuilder/blocks/GameBlockType.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/database/GameBuilderEditorData.h"
#include "GameBuilder/people/GameCar.h"
#include "GameBuilder/people/GameNPC.h"
#include "GameBuilder/products/GameHairType.h"
#include "GameBuilder/templates/AdUnitTemplate.h"
#include "GameBuilder/templates/DecorationTemplate.h"
#include "GameBuilder/templates/GameTabType.h"
#include "GameBuilder/templates/IconTemplate.h"
#include "GameBuilder/templates/InstallationTemplate.h"
#include "GameBuilder/templates/OverlayMenuTemplate.h"
#include "GameBuilder/templates/SoundTemplate.h"
#include "GameBuilder/templates/VisualEffectEntry.h"
#include "GameBuilder/templates/VisualEffectTemplate.h"
#include "GameBuilder/templates/WaypointEntries.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "core/audio/GameAudioManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

// Extends nothing, so this record has just these two paths and none of the fields of a database
// entry.
void GameBuilderEditorData::Describe(Schema<GameBuilderEditorData>& schema) {
    schema.Field("ResourcePath", &GameBuilderEditorData::ResourcePath);
    schema.Field("DatabasePath", &GameBuilderEditorData::DatabasePath);
}

// The kind must be given, while the unit ids may be left out, so a unit can be set up for one
// platform alone.
void AdUnitTemplate::Describe(Schema<AdUnitTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("Type", &AdUnitTemplate::Type);
    schema.Field("AndroidUnitId", &AdUnitTemplate::AndroidUnitId);
    schema.Field("IOSUnitId", &AdUnitTemplate::IOSUnitId);
}

void AdUnitTemplate::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // Nothing else in the record identifies the unit, so an empty name is an error here.
    check.Require(!entryName.empty(), "entryName", "an ad unit is known by its entryName");
}

// Both prefabs are required here, unlike in InstallationTemplate, where the visual may be missing.
void DecorationTemplate::Describe(Schema<DecorationTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("RootPrefab", &DecorationTemplate::RootPrefab);
    schema.Required("VisualPrefab", &DecorationTemplate::VisualPrefab);
    schema.Field("UseSpriteSortPoint", &DecorationTemplate::UseSpriteSortPoint);
    schema.Field("SpriteSortPoint", &DecorationTemplate::SpriteSortPoint);
    schema.Field("UseNightMaterial", &DecorationTemplate::UseNightMaterial);
    schema.Field("NightMaterial", &DecorationTemplate::NightMaterial);
    schema.Field("Position", &DecorationTemplate::Position);
    schema.Field("Scale", &DecorationTemplate::Scale);
    schema.Field("ColliderOffset", &DecorationTemplate::ColliderOffset);
    schema.Field("ColliderSize", &DecorationTemplate::ColliderSize);
    schema.Field("Animator", &DecorationTemplate::Animator);
    schema.Field("UseVisualEffect", &DecorationTemplate::UseVisualEffect);
    schema.Field("VisualEffectEntry", &DecorationTemplate::VisualEffectEntry);
}

void DecorationTemplate::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // The flag is the condition: a null material is an error only while UseNightMaterial is set.
    ContentRules::Needs(check, UseNightMaterial, "NightMaterial", NightMaterial);
    // The field name is passed along so that an error inside the nested entry is reported under
    // it.
    VisualEffectEntry.CheckIfUsed(check, UseVisualEffect, "VisualEffectEntry");
}

// Describes the part that tab types share. A derived type takes it over by extending GameTabType,
// as GameHairType does below.
void GameTabType::Describe(Schema<GameTabType>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("TabNormal", &GameTabType::TabNormal);
    schema.Field("TabSelected", &GameTabType::TabSelected);
    schema.Field("TabNormalTextPosition", &GameTabType::TabNormalTextPosition);
    schema.Field("TabSelectedTextPosition", &GameTabType::TabSelectedTextPosition);
    schema.Field("TabRedDotType", &GameTabType::TabRedDotType);
    schema.Field("TabRedDotPosition", &GameTabType::TabRedDotPosition);
}

// Extends the database entry directly and not GameTabType, so a block type has a red dot source
// but none of the tab's sprites and positions.
void GameBlockType::Describe(Schema<GameBlockType>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("RedDotType", &GameBlockType::RedDotType);
}

void GameHairType::Describe(Schema<GameHairType>& schema) {
    // Brings in the tab fields and, through them, those of the database entry, so only the
    // addition is listed here.
    schema.Extends<GameTabType>();
    schema.Field("HairSettings", &GameHairType::HairSettings);
}

// The innermost of three levels: a table holds groups, a group holds rows, and a row names its
// block. Groups and lists may be left out, but a row without a block is an error.
void GameBlockTable::BlockTableData::Describe(Schema<BlockTableData>& schema) {
    schema.Required("Block", &BlockTableData::Block);
}

void GameBlockTable::BlockTableGroupData::Describe(Schema<BlockTableGroupData>& schema) {
    schema.Field("BlockTables", &BlockTableGroupData::BlockTables);
}

void GameBlockTable::Describe(Schema<GameBlockTable>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("BlockTableGroups", &GameBlockTable::BlockTableGroups);
}

void IconTemplate::Describe(Schema<IconTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("IconSS", &IconTemplate::IconSS);
    schema.Field("IconS", &IconTemplate::IconS);
    schema.Field("IconM", &IconTemplate::IconM);
    schema.Field("IconL", &IconTemplate::IconL);
    schema.Field("IconXL", &IconTemplate::IconXL);
}

// Fills the gaps from small to large. If content gives only the entryIcon and IconM, then IconSS
// and IconS become the entryIcon, and IconL and IconXL become IconM.
void IconTemplate::OnLoaded() {
    Sprite* smaller = entryIcon;
    // The order from smallest to largest is what makes the fallback work. The list holds the
    // addresses of the members, so the assignment below changes the fields themselves.
    for (Sprite** size : {&IconSS, &IconS, &IconM, &IconL, &IconXL}) {
        if (!*size) *size = smaller;
        // Carries on the size just settled, whether given or filled in. Without an entryIcon, the
        // sizes below the first given one stay null.
        smaller = *size;
    }
}

void InstallationTemplate::Describe(Schema<InstallationTemplate>& schema) {
    using T = InstallationTemplate;
    schema.Extends<GameBuilderDatabaseEntry>();
    // The only field that must be given; the rest fall back on the defaults in the class.
    schema.Required("RootPrefab", &T::RootPrefab);
    schema.Field("VisualPrefab", &T::VisualPrefab);
    schema.Field("SpriteSortPoint", &T::SpriteSortPoint);
    schema.Field("SpriteSortingLayerID", &T::SpriteSortingLayerID);
    schema.Field("SpriteSortingOrder", &T::SpriteSortingOrder);
    schema.Field("Position", &T::Position);
    schema.Field("Scale", &T::Scale);
    schema.Field("InstallPosition", &T::InstallPosition);
    schema.Field("InstallScale", &T::InstallScale);
    schema.Field("Animator", &T::Animator);
    schema.Field("UseBuildVisualEffect", &T::UseBuildVisualEffect);
    schema.Field("BuildVisualEffectEntry", &T::BuildVisualEffectEntry);
    schema.Field("NotWalkable", &T::NotWalkable);
    // The agent's numbers are read whether or not this flag is set, and Check puts no limits on
    // them.
    schema.Field("UseNavMeshAgent", &T::UseNavMeshAgent);
    schema.Field("NavMeshAgentSpeed", &T::NavMeshAgentSpeed);
    schema.Field("NavMeshAgentAngularSpeed", &T::NavMeshAgentAngularSpeed);
    schema.Field("NavMeshAgentAcceleration", &T::NavMeshAgentAcceleration);
    schema.Field("NavMeshAgentStoppingDistance", &T::NavMeshAgentStoppingDistance);
    schema.Field("NavMeshAgentAutoBraking", &T::NavMeshAgentAutoBraking);
    schema.Field("NavMeshAgentRadius", &T::NavMeshAgentRadius);
    schema.Field("NavMeshAgentHeight", &T::NavMeshAgentHeight);
    schema.Field("NavMeshAgentQuality", &T::NavMeshAgentQuality);
    schema.Field("WalkRadius", &T::WalkRadius);
    schema.Field("WalkDelay", &T::WalkDelay);
}

void InstallationTemplate::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // An incomplete entry is accepted as long as UseBuildVisualEffect is off.
    BuildVisualEffectEntry.CheckIfUsed(check, UseBuildVisualEffect, "BuildVisualEffectEntry");
    // The pair is a range, so its order matters: 5 and 10 pass, 5 and 5 pass as a fixed wait, 10
    // and 5 are reported. This holds even for something that does not walk.
    check.Require(WalkDelay.x <= WalkDelay.y, "WalkDelay", "its first number must not be above its second");
}

void OverlayMenuTemplate::Describe(Schema<OverlayMenuTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    // A menu button has nothing else of its own to show, so the prefab cannot be left out.
    schema.Required("Prefab", &OverlayMenuTemplate::Prefab);
}

void SoundTemplate::Describe(Schema<SoundTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("UseRandomPlay", &SoundTemplate::UseRandomPlay);
    schema.Required("AudioClips", &SoundTemplate::AudioClips);
}

void SoundTemplate::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // Needed besides the null check below, which has nothing to look at in an empty list.
    check.Require(!AudioClips.empty(), "AudioClips", "a sound needs a clip");
    ContentRules::NoNulls(check, "AudioClips", AudioClips);
}

// Does nothing when there are no clips or no audio manager exists, so callers need not test for
// either. The test for clips must come first, as index 0 would be out of range in an empty list.
void SoundTemplate::Play() const {
    if (AudioClips.empty() || !GameAudioManager::Instance) return;
    // The size is passed as an upper bound that must itself never be drawn: with 3 clips the index
    // has to be 0, 1 or 2.
    const int index = UseRandomPlay ? Random::Range(0, static_cast<int>(AudioClips.size())) : 0;
    GameAudioManager::Instance->PlaySFX(AudioClips[index]);
}

// An embedded record, not an entry of its own. Nothing is required here, because only the owner
// knows whether the effect is used; CheckIfUsed does that part.
void VisualEffectEntry::Describe(Schema<VisualEffectEntry>& schema) {
    schema.Field("Template", &VisualEffectEntry::Template);
    schema.Field("ParentedToCaster", &VisualEffectEntry::ParentedToCaster);
    schema.Field("PositionOffset", &VisualEffectEntry::PositionOffset);
    schema.Field("Scale", &VisualEffectEntry::Scale);
    schema.Field("Endless", &VisualEffectEntry::Endless);
    schema.Field("Duration", &VisualEffectEntry::Duration);
    schema.Field("Delay", &VisualEffectEntry::Delay);
    schema.Field("UseText", &VisualEffectEntry::UseText);
    schema.Field("Text", &VisualEffectEntry::Text);
}

// Called by the owner's Check with the owner's flag and the name of the field that holds this
// entry. An unused entry passes whatever it contains.
void VisualEffectEntry::CheckIfUsed(const ContentCheck& check, bool used, std::string_view field) const {
    if (!used) return;
    // Moves the place of the errors down into the nested entry, so a missing template is reported
    // below the owner's field.
    const ContentCheck at = check.At(field);
    // The condition is a plain true because unused entries have already returned.
    ContentRules::Needs(at, true, "Template", Template);
    // The text matters only with UseText; an effect without it may leave the text empty.
    if (UseText) at.Require(!Text.empty(), "Text", "it must be given");
}

void VisualEffectTemplate::Describe(Schema<VisualEffectTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("Prefabs", &VisualEffectTemplate::Prefabs);
    schema.Field("AudioClips", &VisualEffectTemplate::AudioClips);
}

// Unlike a sound, an effect may have an empty list, so it can be purely visual or purely audible.
// Only null elements are errors.
void VisualEffectTemplate::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    ContentRules::NoNulls(check, "Prefabs", Prefabs);
    ContentRules::NoNulls(check, "AudioClips", AudioClips);
}

// Pairs a template with the NPC it is for. Both may be left out, and so may both fields of the
// car's counterpart below.
void NPCWaypointEntry::Describe(Schema<NPCWaypointEntry>& schema) {
    schema.Field("Template", &NPCWaypointEntry::Template);
    schema.Field("NPC", &NPCWaypointEntry::NPC);
}

void CarWaypointEntry::Describe(Schema<CarWaypointEntry>& schema) {
    schema.Field("Template", &CarWaypointEntry::Template);
    schema.Field("Car", &CarWaypointEntry::Car);
}

// Both numbers are required, since a row says which waypoint changes the sorting order and to
// what.
void WaypointTemplate::WaypointChangeOrderData::Describe(Schema<WaypointChangeOrderData>& schema) {
    schema.Required("WaypointIndex", &WaypointChangeOrderData::WaypointIndex);
    schema.Required("ChangeSortingOrder", &WaypointChangeOrderData::ChangeSortingOrder);
}

void WaypointTemplate::Describe(Schema<WaypointTemplate>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Required("Waypoints", &WaypointTemplate::Waypoints);
    schema.Field("UseCheckPoint", &WaypointTemplate::UseCheckPoint);
    schema.Field("CheckPoint", &WaypointTemplate::CheckPoint);
    schema.Field("WaypointChangeOrders", &WaypointTemplate::WaypointChangeOrders);
}

void WaypointTemplate::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    const int count = static_cast<int>(Waypoints.size());
    // A failed requirement does not end the method, so an empty route is reported together with
    // any other errors.
    check.Require(count > 0, "Waypoints", "a route needs a point");
    if (UseCheckPoint) {
        // Check points count from 1, not from 0: with 4 waypoints, 1 to 4 pass while 0 and 5 are
        // reported, and 4 means Waypoints[3]. With no waypoints every number fails.
        check.Require(CheckPoint >= 1 && CheckPoint <= count, "CheckPoint",
                      fmt::format("it must be the number of a waypoint, from 1 to {}", count));
    }
    // Starts at 1 because a row is compared with the one before it; an empty list or a single row
    // passes. Equal indices are allowed: 0, 2, 2 passes, while 0, 3, 1 is reported at row 2.
    for (std::size_t i = 1; i < WaypointChangeOrders.size(); ++i) {
        check.Require(WaypointChangeOrders[i].WaypointIndex >= WaypointChangeOrders[i - 1].WaypointIndex,
                      fmt::format("WaypointChangeOrders[{}]", i), "the rows must be in ascending WaypointIndex");
    }
}
