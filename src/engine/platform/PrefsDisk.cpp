/*
 * Reads the store once at the start, then writes it on a thread of its own. Submit leaves changes
 * in a single waiting slot; Work empties the slot, and Do applies the job to `latest`, the full
 * contents, and to `unwritten`, what the file still lacks. Write updates the file in place or, if
 * it is missing or damaged, builds it anew from `latest`. The mutex guards the slot and the two
 * flags beside it, and is not held during disk work, so Submit does not wait for the disk.
 */
#include "engine/platform/PrefsDisk.h"

#include <utility>

#include "engine/base/Log.h"

namespace {

// Lays newer changes over older ones.
void Merge(PrefChanges& older, PrefChanges newer) {
    // merge brings over just the keys that `newer` lacks: {a: 1, b: 2} under {b: deleted} gives
    // {a: 1, b: deleted}.
    newer.merge(older);
    older = std::move(newer);
}

}  // namespace

PrefsDisk::PrefsDisk(std::string dataFolder, PrefValues& values)
    : folder(std::move(dataFolder)), file(folder + "/prefs.db"), goodCopy(folder + "/prefs.good.db") {
    // A store that turns up later, in a folder that is missing now, is set aside instead of written over.
    if (!lock.Take(folder)) condition = Condition::Damaged;
    Read();
    values = latest;
    // Comes last, since `latest` and the lock belong to the thread from here on.
    writer = std::thread(&PrefsDisk::Work, this);
}

PrefsDisk::~PrefsDisk() {
    {
        const std::lock_guard guard(mutex);
        stopping = true;
    }
    changed.notify_all();
    writer.join();
}

void PrefsDisk::Read() {
    try {
        if (PrefsFile::Exists(file)) latest = PrefsFile::Read(file);
    } catch (const PrefsFile::Damaged& damage) {
        Log::Warning("{} is damaged: {}", file, damage.what());
        condition = Condition::Damaged;
        std::optional<PrefValues> copy = ReadGoodCopy();
        opening = copy ? Prefs::Opening::RestoredFromCopy : Prefs::Opening::StartedAfresh;
        if (copy) latest = std::move(*copy);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read the saved game {}: {}.", file, error.what()));
    }
}

std::optional<PrefValues> PrefsDisk::ReadGoodCopy() const {
    try {
        if (PrefsFile::Exists(goodCopy)) return PrefsFile::Read(goodCopy);
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {}: {}", goodCopy, error.what());
    }
    return std::nullopt;
}

void PrefsDisk::Submit(PrefChanges changes, bool renewGoodCopy) {
    {
        const std::lock_guard guard(mutex);
        if (!waiting) waiting = Job{};
        Merge(waiting->changes, std::move(changes));
        waiting->renewGoodCopy |= renewGoodCopy;
    }
    changed.notify_all();
}

void PrefsDisk::WaitUntilIdle() {
    std::unique_lock guard(mutex);
    // Both are needed: Work empties the slot before it writes.
    changed.wait(guard, [this] { return !waiting && !busy; });
}

void PrefsDisk::Work() {
    std::unique_lock guard(mutex);
    while (true) {
        changed.wait(guard, [this] { return waiting || stopping; });
        // Stopping counts once the slot is empty, so a job submitted just before the destructor is
        // still carried out.
        if (!waiting) return;
        Job job = *std::exchange(waiting, std::nullopt);
        busy = true;
        guard.unlock();
        Do(std::move(job));
        guard.lock();
        busy = false;
        changed.notify_all();
    }
}

void PrefsDisk::Do(Job job) {
    for (const auto& [key, value] : job.changes) {
        if (value) {
            latest[key] = *value;
        } else {
            latest.erase(key);
        }
    }
    Merge(unwritten, std::move(job.changes));
    goodCopyDue |= job.renewGoodCopy;

    try {
        Write();
    } catch (const std::exception& error) {
        // `unwritten` and `goodCopyDue` stay as they are, so the next job takes them along. Of
        // several failures in a row, the first is logged.
        if (!failing.exchange(true)) Log::Warning("Cannot save to {}: {}", file, error.what());
        return;
    }
    unwritten.clear();
    failing = false;
    if (std::exchange(goodCopyDue, false)) RenewGoodCopy();
}

void PrefsDisk::Write() {
    if (!lock.Take(folder)) throw std::runtime_error("its folder cannot be made");

    if (PrefsFile::Exists(file)) {
        try {
            if (condition == Condition::Sound) return PrefsFile::Update(file, unwritten);
        } catch (const PrefsFile::Damaged&) {
            condition = Condition::Damaged;
        }
        if (condition == Condition::Damaged) {
            Log::Warning("The damaged store is kept as {}", PrefsFile::SetAside(file));
            // Remembered so that, if Replace fails below, the next attempt does not set the same
            // file aside again.
            condition = Condition::SetAside;
        }
    }
    PrefsFile::Replace(file, latest);
    condition = Condition::Sound;
}

void PrefsDisk::RenewGoodCopy() {
    try {
        PrefsFile::Replace(goodCopy, latest);
    } catch (const std::exception& error) {
        Log::Warning("Cannot renew {}: {}", goodCopy, error.what());
    }
}
