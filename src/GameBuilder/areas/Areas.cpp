// Districts, the areas they build, and the town's resting places.

#include <fmt/core.h>

#include "GameBuilder/areas/GameArea.h"
#include "GameBuilder/areas/GameBreakPoint.h"
#include "GameBuilder/areas/GameOpenArea.h"
#include "GameBuilder/areas/IOpenAreaRoot.h"
#include "GameBuilder/blocks/GameBlock.h"
#include "GameBuilder/database/ContentRules.h"
#include "GameBuilder/templates/DecorationTemplate.h"
#include "GameBuilder/templates/WaypointTemplate.h"
#include "GameBuilder/user/UserManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

void AreaPlacement::Describe(Schema<AreaPlacement>& schema) {
    schema.Field("InstallPosition", &AreaPlacement::InstallPosition);
    schema.Field("UseSortingGroup", &AreaPlacement::UseSortingGroup);
    schema.Field("InstallSortingLayerID", &AreaPlacement::InstallSortingLayerID);
    schema.Field("InstallSortingOrder", &AreaPlacement::InstallSortingOrder);
}

void GameAreaUnopen::Describe(Schema<GameAreaUnopen>& schema) {
    schema.Field("InstallDelay", &GameAreaUnopen::InstallDelay);
}

// Template is a plain field, not a required one, because the same struct serves as
// GameArea::TimerDecoration, which may stay empty while UseTimer is off. GameArea::Check asks for
// the template in the cases where it is needed.
void GameAreaDecoration::Describe(Schema<GameAreaDecoration>& schema) {
    schema.Extends<AreaPlacement>();
    schema.Field("Template", &GameAreaDecoration::Template);
    schema.Field("InstallDelay", &GameAreaDecoration::InstallDelay);
    schema.Field("UseParallax", &GameAreaDecoration::UseParallax);
    schema.Field("UseParallaxX", &GameAreaDecoration::UseParallaxX);
    schema.Field("UseParallaxY", &GameAreaDecoration::UseParallaxY);
    schema.Field("ParallaxFactor", &GameAreaDecoration::ParallaxFactor);
    schema.Field("UseAction", &GameAreaDecoration::UseAction);
}

void GameAreaBreakPoint::Describe(Schema<GameAreaBreakPoint>& schema) {
    schema.Required("BreakPoint", &GameAreaBreakPoint::BreakPoint);
}

// Prefab and TargetBlock are required in each row, so GameArea::Check has no rule of its own for
// BlockSites.
void GameAreaBlockSite::Describe(Schema<GameAreaBlockSite>& schema) {
    schema.Extends<AreaPlacement>();
    schema.Required("Prefab", &GameAreaBlockSite::Prefab);
    schema.Field("Color", &GameAreaBlockSite::Color);
    schema.Field("InstallScale", &GameAreaBlockSite::InstallScale);
    schema.Required("TargetBlock", &GameAreaBlockSite::TargetBlock);
}

void GameArea::Describe(Schema<GameArea>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("RootPrefab", &GameArea::RootPrefab);
    schema.Field("UseUnopen", &GameArea::UseUnopen);
    schema.Field("Unopen", &GameArea::Unopen);
    schema.Field("UseTimer", &GameArea::UseTimer);
    schema.Field("TimerDecoration", &GameArea::TimerDecoration);
    schema.Field("BreakPoints", &GameArea::BreakPoints);
    schema.Field("PrevDecorations", &GameArea::PrevDecorations);
    schema.Field("DecorationStartDelay", &GameArea::DecorationStartDelay);
    schema.Field("Decorations", &GameArea::Decorations);
    schema.Field("BlockSites", &GameArea::BlockSites);
}

void GameArea::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // The timer's template is asked for only with UseTimer set; an area without a timer passes
    // with it left null.
    ContentRules::Needs(check, UseTimer, "TimerDecoration.Template", TimerDecoration.Template);
    const auto decorations = [&](std::string_view list, const std::vector<GameAreaDecoration>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The condition is a constant true, since a row in either list has no flag that could
            // excuse a missing template. The index goes into the path, so the third row of
            // Decorations is reported as "Decorations[2].Template".
            ContentRules::Needs(check, true, fmt::format("{}[{}].Template", list, i), rows[i].Template);
        }
    };
    decorations("PrevDecorations", PrevDecorations);
    decorations("Decorations", Decorations);
}

// The order of the two events matters: whoever hears OnAreaBuilded may count on the listeners of
// OnAreaOpening having had their turn. The first event is shared by all areas and so carries the
// area; the second belongs to this area and carries only the skip flag.
void GameArea::OpenArea(bool isSkipBuild) {
    // The town places the break points and the sites of the blocks not owned.
    OnAreaOpening.Raise(*this);
    OnAreaBuilded.Raise(isSkipBuild);
}

void GameOpenAreaUnopen::Describe(Schema<GameOpenAreaUnopen>& schema) {
    schema.Extends<AreaPlacement>();
    schema.Field("Prefab", &GameOpenAreaUnopen::Prefab);
    schema.Field("InstallDelay", &GameOpenAreaUnopen::InstallDelay);
}

void GameOpenArea::Describe(Schema<GameOpenArea>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("RootPrefab", &GameOpenArea::RootPrefab);
    schema.Required("Area", &GameOpenArea::Area);
    schema.Required("RequirementBlock", &GameOpenArea::RequirementBlock);
    schema.Field("Unopen", &GameOpenArea::Unopen);
    schema.Field("ZoomDelay", &GameOpenArea::ZoomDelay);
    schema.Field("ZoomSize", &GameOpenArea::ZoomSize);
    schema.Field("ZoomOffset", &GameOpenArea::ZoomOffset);
}

// The lambda gives the address of the record that GetOpenArea refers to, so no copy is made here.
// UserManager::Instance must be set before the first call, and Init or Reset drops what was kept.
const OpenAreaEntry& GameOpenArea::Entry() const {
    return *entry.Get([this] { return &UserManager::Instance->GetOpenArea(ID); });
}

bool GameOpenArea::HasEntry() const {
    // The amount decides, not the mere presence of a record: a record with amount 0 still means a
    // closed district.
    return Entry().amount > 0;
}

// RequirementBlock is required content, hence no null test. GameBlock::HasEntry also counts a
// StartHave block as owned, so a district that depends on one can be opened from the start. The
// answer stays true after opening; use HasEntry to tell the two states apart.
bool GameOpenArea::Unlocked() const {
    return RequirementBlock->HasEntry();
}

// Tests neither Unlocked nor HasEntry, so the caller has to. The user manager is told first, so
// listeners of the event run after the opening has been recorded there.
void GameOpenArea::Unlock() {
    UserManager::Instance->AddOpenArea(ID);
    OnOpenAreaUnlocked.Raise();
}

// Unlike GameBlock::Build this does not ask for ownership, because a closed district needs its
// object too. Without a RootPrefab nothing is made; a prefab without an IOpenAreaRoot is still
// instantiated but gets no Init.
void GameOpenArea::Build(bool isSkipBuild) {
    if (!RootPrefab) return;
    if (IOpenAreaRoot* root = RootPrefab->Instantiate().Get<IOpenAreaRoot>()) root->Init(*this, isSkipBuild);
}

void GameBreakPoint::BreakPointCallBlockData::Describe(Schema<BreakPointCallBlockData>& schema) {
    schema.Required("Block", &BreakPointCallBlockData::Block);
    schema.Required("WaypointTemplate", &BreakPointCallBlockData::WaypointTemplate);
}

void GameBreakPoint::Describe(Schema<GameBreakPoint>& schema) {
    schema.Extends<GameBuilderDatabaseEntry>();
    schema.Field("StartDelayMin", &GameBreakPoint::StartDelayMin);
    schema.Field("StartDelayMax", &GameBreakPoint::StartDelayMax);
    schema.Field("BreakTime", &GameBreakPoint::BreakTime);
    schema.Field("CallBlocks", &GameBreakPoint::CallBlocks);
}

void GameBreakPoint::Check(ContentCheck& check) const {
    GameBuilderDatabaseEntry::Check(check);
    // Equal limits are allowed and give a fixed delay. The defaults 5 and 10 pass, 10 and 10 pass,
    // 12 and 10 are reported.
    check.Require(StartDelayMin <= StartDelayMax, "StartDelayMax", "it must not be below StartDelayMin");
}
