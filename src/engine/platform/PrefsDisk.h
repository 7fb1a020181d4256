#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/FolderLock.h"
#include "engine/platform/PrefsFile.h"

// The disk's side of the preference store: its files in the data folder, and the thread that writes them.
class PrefsDisk {
public:
    // Reads the store into `values`. Throws if another game has the folder, or if the store is there but out of reach:
    // starting a new game over it could cost the player the old one.
    PrefsDisk(std::string folder, PrefValues& values);
    // Finishes what was submitted.
    ~PrefsDisk();

    Prefs::Opening HowOpened() const { return opening; }
    std::optional<PrefValues> ReadGoodCopy() const;

    // Has the changes written as one transaction, together with any that are still waiting or have failed.
    void Submit(PrefChanges changes, bool renewGoodCopy);
    void WaitUntilIdle();
    bool IsFailing() const { return failing; }

private:
    struct Job {
        PrefChanges changes;
        bool renewGoodCopy = false;
    };
    enum class Condition { Sound, Damaged, SetAside };

    void Read();
    void Work();
    void Do(Job job);
    void Write();
    void RenewGoodCopy();

    const std::string folder, file, goodCopy;
    Prefs::Opening opening = Prefs::Opening::Sound;
    std::atomic<bool> failing = false;

    // The writer's own, once it has started.
    FolderLock lock;
    PrefValues latest;
    PrefChanges unwritten;
    Condition condition = Condition::Sound;
    bool goodCopyDue = false;

    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> waiting;
    bool busy = false;
    bool stopping = false;
    std::thread writer;
};
