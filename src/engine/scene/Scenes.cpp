/*
 * Keeps the current scene's name and at most one pending change, which ChangeIfDue carries out
 * once it is neither held nor still preparing. Load and LoadInBackground both overwrite the
 * pending change, and only the latter fills the list of awaited assets.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/base/Guard.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"

Event<const std::string&> Scenes::OnLoaded;

namespace {

struct Change {
    std::string name;
    const Template* scene;
    std::vector<Asset*> awaited;
    bool held;
};

std::string current;
std::optional<Change> change;

const Template& SceneNamed(std::string_view name) {
    return Assets::Get<Template>("Scenes/" + std::string(name));
}

}  // namespace

const std::string& Scenes::Current() {
    return current;
}

void Scenes::Load(std::string_view name) {
    change = {std::string(name), &SceneNamed(name), {}, false};
}

void Scenes::LoadInBackground(std::string_view name) {
    const Template& scene = SceneNamed(name);
    change = {std::string(name), &scene, Assets::ReferencedBy(scene), true};
    Progress();  // Sets the work going.
}

// Asks every awaited asset to Prepare on each call and counts those that answer true: 3 of 4 gives
// 0.75. With nothing to await the answer is 1.
float Scenes::Progress() {
    if (!change || change->awaited.empty()) return 1;
    const auto prepared = std::ranges::count_if(change->awaited, [](Asset* asset) { return asset->Prepare(); });
    return static_cast<float>(prepared) / static_cast<float>(change->awaited.size());
}

void Scenes::Release() {
    if (change) change->held = false;
}

bool Scenes::IsLoading() {
    return change.has_value();
}

void Scenes::ChangeIfDue() {
    if (!change || change->held || Progress() < 1) return;
    // The request is taken out before the new scene is populated, so that a Load called by its
    // components or by an OnLoaded handler stands as a new request.
    const Change due = *std::exchange(change, std::nullopt);
    Lifecycle::DestroyScene(false);
    current = due.name;
    Lifecycle::Populate(due.scene->Root());
    Guard([&] { OnLoaded.Raise(due.name); }, [&] { return "after loading " + due.name; });
    // What the scene rejected while it was created (a second copy of a manager) never sees a frame.
    Lifecycle::DestroyDoomed();
}

void Scenes::Reset() {
    change.reset();
    current.clear();
}
