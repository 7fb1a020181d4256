#pragma once

// Counts the times that the user manager replaced the progress, so that no definition reads a record it no longer has.
class ProgressEpoch {
public:
    // For the user manager: every list record it handed out before is gone.
    static void Replaced() { ++epoch; }
    static int Current() { return epoch; }

private:
    static inline int epoch = 0;
};

// The saved record that a definition keeps until it forgets it, or until the progress is replaced.
template <class Record>
class RecordCache {
public:
    // Asks `fetch` for the record when none is kept; a null answer is asked again next time.
    template <class Fetch>
    const Record* Get(Fetch fetch) const {
        if (!record || epoch != ProgressEpoch::Current()) {
            record = fetch();
            epoch = ProgressEpoch::Current();
        }
        return record;
    }
    void Forget() const { record = nullptr; }

private:
    mutable const Record* record = nullptr;
    mutable int epoch = 0;
};
