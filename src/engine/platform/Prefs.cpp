#include "engine/platform/Prefs.h"

#include <set>
#include <utility>

#include "engine/platform/PrefsDisk.h"

namespace Prefs {
namespace {

constexpr double snapshotSeconds = 1;
constexpr double goodCopySeconds = 10 * 60;

struct State {
    PrefValues values;
    std::set<std::string, std::less<>> changedKeys;
    std::unique_ptr<PrefsDisk> disk;
    double sinceSnapshot = 0;
    std::optional<double> untilGoodCopy;  // Nothing until the game has asked for the first.
    bool failing = false;
} state;

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(Find(key));
}

void Set(std::string_view key, PrefValue value) {
    const PrefValue* old = Find(key);
    if (old && *old == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changedKeys.emplace(key);
}

bool IsGoodCopyDue() {
    return state.untilGoodCopy && *state.untilGoodCopy <= 0;
}

void TakeSnapshot() {
    PrefChanges changes;
    for (const std::string& key : std::exchange(state.changedKeys, {})) {
        const PrefValue* value = Find(key);
        changes[key] = value ? std::optional(*value) : std::nullopt;
    }
    state.disk->Submit(std::move(changes), IsGoodCopyDue());
    if (IsGoodCopyDue()) state.untilGoodCopy = goodCopySeconds;
    state.sinceSnapshot = 0;
}

void ReportFailure() {
    const bool failing = state.disk->IsFailing();
    if (std::exchange(state.failing, failing) != failing) OnFailingToSaveChanged.Raise(failing);
}

}  // namespace

Event<bool> OnFailingToSaveChanged;

bool Has(std::string_view key) {
    return state.values.contains(key);
}

const PrefValue* Find(std::string_view key) {
    const auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : &found->second;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Delete(std::string_view key) {
    std::string name(key);
    if (state.values.erase(name)) state.changedKeys.insert(std::move(name));
}

void DeleteAll() {
    for (const auto& [key, value] : std::exchange(state.values, {})) state.changedKeys.insert(key);
}

void KeepGoodCopy() {
    state.untilGoodCopy = 0;
}

std::optional<std::string> GetStringFromGoodCopy(std::string_view key) {
    const std::optional<PrefValues> copy = state.disk ? state.disk->ReadGoodCopy() : std::nullopt;
    if (!copy) return std::nullopt;
    const auto found = copy->find(key);
    const std::string* text = found == copy->end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? std::optional(*text) : std::nullopt;
}

Opening HowOpened() {
    return state.disk ? state.disk->HowOpened() : Opening::Sound;
}

bool IsFailingToSave() {
    return state.failing;
}

void Open(const std::string& folder) {
    Close();
    state.disk = std::make_unique<PrefsDisk>(folder, state.values);
    // Makes a missing file and replaces a damaged one.
    Flush();
}

void EndFrame(float realSeconds) {
    if (!state.disk) return;
    state.sinceSnapshot += realSeconds;
    if (state.untilGoodCopy) *state.untilGoodCopy -= realSeconds;
    const bool hasWork = !state.changedKeys.empty() || state.failing || IsGoodCopyDue();
    if (hasWork && state.sinceSnapshot >= snapshotSeconds) TakeSnapshot();
    ReportFailure();
}

void Flush() {
    if (!state.disk) return;
    TakeSnapshot();
    state.disk->WaitUntilIdle();
    ReportFailure();
}

void Close() {
    if (state.untilGoodCopy) KeepGoodCopy();
    if (state.disk) TakeSnapshot();
    state = {};
}

}  // namespace Prefs
