#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

// The definitions of one class, in the order of their IDs: `for (GameBlock* block : database.Blocks())`.
template <class Definition>
class DefinitionTable {
public:
    DefinitionTable() = default;
    explicit DefinitionTable(std::vector<Definition*> definitions) : rows(std::move(definitions)) {
        std::ranges::stable_sort(rows, {}, &Definition::ID);
    }

    // Null if there is none. Use this for an ID that comes from a saved record.
    Definition* Find(int id) const {
        const auto row = std::ranges::lower_bound(rows, id, {}, &Definition::ID);
        return row != rows.end() && (*row)->ID == id ? *row : nullptr;
    }
    // Throws if there is none.
    Definition& Get(int id) const {
        if (Definition* found = Find(id)) return *found;
        throw std::invalid_argument("no definition has the ID " + std::to_string(id));
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    std::size_t size() const { return rows.size(); }

private:
    std::vector<Definition*> rows;
};
