#pragma once

#include <string>

#include "engine/assets/Data.h"
#include "engine/assets/Schema.h"

// A described record as compact JSON, for what the game saves. Members go in the order of Describe, with no white
// space; an empty text and an empty optional are written as null, a list of optionals as its elements. Fields may be
// bools, ints, floats, texts, records, lists and optionals (std::optional, std::shared_ptr).
namespace SavedDocument {

// Appends the record. Bytes of a text that are not UTF-8 become U+FFFD, so that what is written can always be read.
void Write(std::string& out, const TypeInfo& type, const void* record);

// Reads a JSON record over the values that `record` holds. An absent or null member keeps its value, a null element of
// a list is dropped, a member of another name is ignored. A member of another type, or an int that is not whole or
// leaves 32 bits, makes it false with the path and the reason in `error`; the record may then be partly read.
bool Read(const Data& data, const TypeInfo& type, void* record, std::string& error);

template <class T>
void Write(std::string& out, const T& record) {
    Write(out, TypeOf<T>(), &record);
}

template <class T>
bool Read(const Data& data, T& record, std::string& error) {
    return Read(data, TypeOf<T>(), &record, error);
}

}  // namespace SavedDocument
