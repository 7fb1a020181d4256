/*
 * Keeps the preferences in a map in memory and hands changes to a PrefsDisk, whose own thread
 * writes them. Set, Delete and DeleteAll alter the map and note the keys; EndFrame, Flush and
 * Close have TakeSnapshot submit what was noted. It all hangs on one `state` without a lock, so
 * calls belong on a single thread. Failures come back as a flag that EndFrame and Flush poll, so
 * the event is raised on the caller's thread and not on the writer's.
 */
#include "engine/platform/Prefs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/PrefsDisk.h"

namespace Prefs {
namespace {

constexpr double snapshotSeconds = 1;
constexpr double goodCopySeconds = 10 * 60;

// What `cksum` prints for a text: its CRC and its length.
std::string Checksum(std::string_view text) {
    // Bytes go in from the highest bit, then the length from its lowest byte, and the result is
    // inverted. A length of 300, 0x12C, adds 0x2C and then 0x01; an empty text adds nothing and
    // gives 4294967295:0.
    std::uint32_t crc = 0;
    const auto add = [&](unsigned char byte) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    };
    for (const char c : text) add(static_cast<unsigned char>(c));
    for (std::size_t length = text.size(); length > 0; length >>= 8) add(static_cast<unsigned char>(length & 0xFF));
    return fmt::format("{}:{}", ~crc, text.size());
}

// With TUFTWICK_STORE_TRACE naming a file, each frame that changes the store adds a line to it: the time in
// microseconds since 1970, then "key=SUM" for each key it changed, SUM being the checksum of a text, a number as it
// stands, or "-" for a deleted key. Each line reaches the file at once, so that it outlasts a killed game:
// tests/kill.sh compares it with the store that the game left.
class Trace {
public:
    Trace() {
        const char* path = std::getenv("TUFTWICK_STORE_TRACE");
        if (path && *path) file = std::fopen(path, "a");
    }
    ~Trace() {
        if (file) std::fclose(file);
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void Changed(std::string_view key) {
        if (file) keys.emplace(key);
    }
    void EndFrame(const PrefValues& values) {
        if (!file || keys.empty()) return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::string line = std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
        // Taking the set empties it for the next frame. A key written several times in a frame
        // appears once, with the value it ended on.
        for (const std::string& key : std::exchange(keys, {})) {
            const auto found = values.find(key);
            line += fmt::format(" {}=", key);
            if (found == values.end())
                line += '-';
            else if (const auto* text = std::get_if<std::string>(&found->second))
                line += Checksum(*text);
            else
                std::visit([&](auto number) { line += fmt::to_string(number); }, found->second);
        }
        line += '\n';
        std::fputs(line.c_str(), file);
        std::fflush(file);
    }

private:
    std::FILE* file = nullptr;
    std::set<std::string, std::less<>> keys;
};

struct State {
    PrefValues values;
    std::set<std::string, std::less<>> changedKeys;
    std::unique_ptr<Trace> trace;
    std::unique_ptr<PrefsDisk> disk;
    double sinceSnapshot = 0;
    std::optional<double> untilGoodCopy;  // Nothing until the game has asked for the first.
    bool failing = false;
} state;

template <class T>
const T* FindAs(std::string_view key) {
    // get_if answers null for a null pointer as well as for another type, so both cases reach the
    // fallback.
    return std::get_if<T>(Find(key));
}

void Set(std::string_view key, PrefValue value) {
    const PrefValue* old = Find(key);
    // An equal value costs no write. The type counts too: the int 1 over the float 1.0 is a
    // change.
    if (old && *old == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changedKeys.emplace(key);
    if (state.trace) state.trace->Changed(key);
}

bool IsGoodCopyDue() {
    return state.untilGoodCopy && *state.untilGoodCopy <= 0;
}

void TakeSnapshot() {
    PrefChanges changes;
    // Each key goes in once, with its value as of now; one that was set and then deleted is
    // submitted as a deletion. The snapshot may be empty: submitting it still makes the writer
    // retry what failed before.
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
    // The new state is stored before the event is raised, so a listener that asks IsFailingToSave
    // gets the new answer.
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
    // Copied first, because the key may be a view of the very string that erase destroys.
    std::string name(key);
    if (!state.values.erase(name)) return;
    if (state.trace) state.trace->Changed(name);
    state.changedKeys.insert(std::move(name));
}

void DeleteAll() {
    for (const auto& [key, value] : std::exchange(state.values, {})) {
        if (state.trace) state.trace->Changed(key);
        state.changedKeys.insert(key);
    }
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
    // Also empties the map: values set before the store was opened are dropped, not carried into
    // the file.
    Close();
    state.disk = std::make_unique<PrefsDisk>(folder, state.values);
    state.trace = std::make_unique<Trace>();
    // Makes a missing file and replaces a damaged one.
    Flush();
}

void EndFrame(float realSeconds) {
    if (!state.disk) return;
    state.trace->EndFrame(state.values);
    state.sinceSnapshot += realSeconds;
    if (state.untilGoodCopy) *state.untilGoodCopy -= realSeconds;
    // The time since the last snapshot runs on while nothing changes, so a change after a quiet
    // second goes out at the end of its own frame; at 60 frames a second, the next may wait about
    // 60 frames. While saving fails there is work even without changes, which gives about one
    // retry a second.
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
    // Makes a last copy due, unless KeepGoodCopy was not called since the store was opened; the
    // older copy then stays.
    if (state.untilGoodCopy) KeepGoodCopy();
    if (state.disk) TakeSnapshot();
    // Destroys the PrefsDisk, whose destructor waits until the snapshot just submitted has been
    // tried.
    state = {};
}

}  // namespace Prefs
