#pragma once

#include <algorithm>
#include <vector>

// The members of a system (enabled animators, colliders, ...) in the order they joined. It may change while it is
// walked: one that leaves is not visited, and one that joins waits for the next walk.
template <class T>
class LiveList {
public:
    void Add(T* member) { members.push_back(member); }

    void Remove(T* member) {
        // From the back: what joined last usually leaves first.
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found == members.rend()) return;
        *found = nullptr;
        hasGaps = true;
        CloseGaps();
    }

    template <class Visit>
    void ForEach(Visit visit) {
        struct Walk {
            LiveList& list;
            ~Walk() {
                --list.walks;
                list.CloseGaps();
            }
        } walk{*this};
        ++walks;
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

    bool IsEmpty() const { return members.empty(); }

private:
    void CloseGaps() {
        if (walks > 0 || !hasGaps) return;
        std::erase(members, nullptr);
        hasGaps = false;
    }

    std::vector<T*> members;
    int walks = 0;
    bool hasGaps = false;
};
