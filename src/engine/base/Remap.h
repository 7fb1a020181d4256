#pragma once

#include <unordered_map>

class Tracked;

// While a tree is cloned: which copy stands for which original. Anything outside the tree stands for itself.
class Remap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies[&original] = &copy; }
    Tracked* operator()(Tracked* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? original : found->second;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};
