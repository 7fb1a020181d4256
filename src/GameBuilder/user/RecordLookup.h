#pragma once

#include <algorithm>

#include "GameBuilder/user/ListRecords.h"

// The first record of the list whose key is that id, or null.
template <class Record>
Record* Find(const RecordList<Record>& list, int Record::*key, int id) {
    for (const auto& record : list) {
        if ((*record).*key == id) return record.get();
    }
    return nullptr;
}

// The user manager hands its records out read-only and changes them through this.
template <class Record>
Record& Mutable(const Record& record) {
    return const_cast<Record&>(record);
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}
