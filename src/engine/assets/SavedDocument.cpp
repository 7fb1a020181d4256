/*
 * Writes described records as compact JSON and reads them back, with WriteValue and ReadValue
 * recursing over the same ValueType descriptions. Output goes through a Writer, which enlarges the
 * string ahead of need and trims it when destroyed. Reading stops at the first mistake, and each
 * level on the way out puts its own step before the message, so the full path is built only on
 * failure. Null has a special part: it stands for empty or unwritable values, and the reader skips
 * it.
 */
#include "engine/assets/SavedDocument.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

using Kind = ValueType::Kind;

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
    // `text` must not be empty. An ASCII byte gives 0 as well, so callers deal with those first.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // The range of the second byte.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // These limits rule out longer spellings of a character that fits in fewer bytes (e0, f0),
        // surrogates (ed) and anything above U+10FFFF (f4). For example, ed a0 80 would be U+D800
        // and is refused, as a0 is above 9f.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    }
    // The size is tested before the second byte is touched, so a sequence cut off at the end of
    // the text gives 0.
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
    }
    return length;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
        } else if (const std::size_t length = SequenceLength(text.substr(i))) {
            i += length;
        } else {
            return false;
        }
    }
    return true;
}

// Writes into the spare room of a text, which it grows as needed and cuts to length at the end. Short pieces are
// copied byte by byte, which beats a call to memcpy for the names and numbers that make up a document.
class Writer {
public:
    // Starts at the present end, so what the string already holds is kept. Until the Writer is
    // gone, the string is longer than its content and nothing else may append to it.
    explicit Writer(std::string& out) : out(out), at(out.size()) { Grow(4096); }
    ~Writer() { out.resize(at); }

    // Makes room for that many more bytes; the Put calls of up to that many then need no check.
    [[gnu::always_inline]] void Need(std::size_t size) {
        if (at + size > out.size()) Grow(size);
    }
    [[gnu::always_inline]] void Put(char c) {
        Need(1);
        out[at++] = c;
    }
    // `text` must not point into the output itself, since making room can move that.
    [[gnu::always_inline]] void Put(std::string_view text) {
        Need(text.size());
        char* to = out.data() + at;
        if (text.size() <= 24) {
            for (const char c : text) *to++ = c;
        } else {
            std::memcpy(to, text.data(), text.size());
        }
        at += text.size();
    }
    [[gnu::always_inline]] void Put(int number) {
        // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
        Need(12);
        at = std::to_chars(out.data() + at, out.data() + out.size(), number).ptr - out.data();
    }
    void Put(float number) {
        // Without a precision, to_chars writes the shortest text that gives the same float again:
        // 0.1 and not 0.100000001. It does not depend on the locale.
        Need(32);
        at = std::to_chars(out.data() + at, out.data() + out.size(), number).ptr - out.data();
    }

private:
    // Uses all memory already allocated and at least doubles the size, so that a long document is
    // moved only a few times.
    void Grow(std::size_t size) { out.resize(std::max({out.capacity(), out.size() * 2, at + size})); }

    std::string& out;
    // The length of the real content; the bytes of `out` from here on are spare room.
    std::size_t at;
};

void WriteText(Writer& out, std::string_view text) {
    // Bytes from 0x80 up fail this whether char is signed or not: they are either below ' ' or
    // above 0x7f. They take the slower path, where the UTF-8 is checked.
    const auto plain = [](char c) { return c >= ' ' && c != '"' && c != '\\' && c < 0x7f; };
    if (text.empty()) {
        out.Put("null");
        return;
    }
    if (std::ranges::all_of(text, plain)) {
        out.Put('"');
        out.Put(text);
        out.Put('"');
        return;
    }
    std::string quoted;
    if (IsUtf8(text)) {
        AppendJsonString(quoted, text);
    } else {
        std::string mended;
        // Each byte that starts no valid sequence becomes one U+FFFD, and the search resumes at
        // the next byte. A text ending in the cut-off sequence e2 82 thus gets two of them.
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : SequenceLength(text.substr(i));
            if (length == 0) {
                mended += "\xef\xbf\xbd";
                ++i;
            } else {
                mended.append(text.substr(i, length));
                i += length;
            }
        }
        AppendJsonString(quoted, mended);
    }
    out.Put(quoted);
}

void WriteRecord(Writer& out, const TypeInfo& type, const void* record);

void WriteValue(Writer& out, const ValueType& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool: out.Put(*static_cast<const bool*>(value) ? "true" : "false"); return;
        case Kind::Int: out.Put(*static_cast<const int*>(value)); return;
        case Kind::Float: {
            const float number = *static_cast<const float*>(value);
            // JSON has no infinity or NaN. As the reader skips null, such a field keeps its value
            // on reading, and such an element drops out of its list.
            if (std::isfinite(number)) {
                out.Put(number);
            } else {
                out.Put("null");
            }
            return;
        }
        case Kind::Text: WriteText(out, *static_cast<const std::string*>(value)); return;
        case Kind::Record: WriteRecord(out, type.record(), value); return;
        case Kind::Optional:
            if (type.size(value) == 0) {
                out.Put("null");
            } else {
                // The const_cast is there because type.at takes a mutable pointer; the value is
                // only read.
                WriteValue(out, *type.element, type.at(const_cast<void*>(value), 0));
            }
            return;
        case Kind::List: {
            const std::size_t size = type.size(value);
            out.Put('[');
            // Ints are written directly, without a WriteValue call for each. An empty list goes
            // the general way, as it has no first element to take the address of.
            if (type.element->kind == Kind::Int && size != 0) {
                // A list is a std::vector, so its ints lie side by side.
                const int* numbers = static_cast<const int*>(type.at(const_cast<void*>(value), 0));
                for (std::size_t i = 0; i < size; ++i) {
                    if (i != 0) out.Put(',');
                    out.Put(numbers[i]);
                }
                out.Put(']');
                return;
            }
            for (std::size_t i = 0; i < size; ++i) {
                if (i != 0) out.Put(',');
                WriteValue(out, *type.element, type.at(const_cast<void*>(value), i));
            }
            out.Put(']');
            return;
        }
        // A kind that cannot be saved is a mistake in the record's description, not in its data,
        // hence an exception. The text written up to then stays in the output.
        default: throw std::logic_error("a saved document holds only bools, numbers, texts, records and lists");
    }
}

void WriteRecord(Writer& out, const TypeInfo& type, const void* record) {
    out.Put('{');
    bool first = true;
    for (const FieldInfo& field : type.fields) {
        // The four extra bytes are the comma, the opening quote, the closing quote and the colon.
        // Names are not escaped, so a field's name must not hold quotes, backslashes or control
        // characters.
        out.Need(field.name.size() + 4);
        if (!std::exchange(first, false)) out.Put(',');
        out.Put('"');
        out.Put(field.name);
        out.Put("\":");
        WriteValue(out, *field.type, field.In(record));
    }
    out.Put('}');
}

bool ReadValue(const Data& data, const ValueType& type, void* value, std::string& error);

// Sets only the end of the message, and the callers put the path before it: ": expected a number"
// becomes "[2]: expected a number" and then ".items[2]: expected a number".
bool Expect(const Data& data, Data::Kind kind, std::string_view what, std::string& error) {
    if (data.Is(kind)) return true;
    error = fmt::format(": expected {}", what);
    return false;
}

bool ReadList(const Data& data, const ValueType& type, void* value, std::string& error) {
    if (!Expect(data, Data::Kind::List, "a list", error)) return false;
    // Counted beforehand so that the list gets its final size at once. For ints, [1, null, "x"]
    // makes two elements; "x" is read into the second, but the error says [2], its index in the
    // document.
    const std::size_t count =
        std::ranges::count_if(data.items, [](const Data& item) { return !item.Is(Data::Kind::Null); });
    type.resize(value, 0);
    type.resize(value, count);
    std::size_t at = 0;
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        if (data.items[i].Is(Data::Kind::Null)) continue;
        if (!ReadValue(data.items[i], *type.element, type.at(value, at++), error)) {
            error = fmt::format("[{}]{}", i, error);
            return false;
        }
    }
    return true;
}

bool ReadValue(const Data& data, const ValueType& type, void* value, std::string& error) {
    // Comes before the kinds, so null is accepted for each of them and changes nothing. An
    // optional that holds a value is therefore not emptied by it.
    if (data.Is(Data::Kind::Null)) return true;
    switch (type.kind) {
        case Kind::Bool:
            if (!Expect(data, Data::Kind::Bool, "true or false", error)) return false;
            *static_cast<bool*>(value) = data.number != 0;
            return true;
        case Kind::Int:
            if (!data.IsInt()) {
                error = ": expected a whole number of 32 bits";
                return false;
            }
            *static_cast<int*>(value) = static_cast<int>(data.number);
            return true;
        case Kind::Float:
            if (!Expect(data, Data::Kind::Number, "a number", error)) return false;
            *static_cast<float*>(value) = static_cast<float>(data.number);
            return true;
        case Kind::Text:
            if (!Expect(data, Data::Kind::Text, "a text", error)) return false;
            *static_cast<std::string*>(value) = data.text;
            return true;
        case Kind::Record: return SavedDocument::Read(data, type.record(), value, error);
        case Kind::Optional:
            // Emptied first so that the new value starts fresh; otherwise members absent from the
            // data would keep what the earlier value held.
            type.resize(value, 0);
            type.resize(value, 1);
            return ReadValue(data, *type.element, type.at(value, 0), error);
        case Kind::List: return ReadList(data, type, value, error);
        default: error = ": of a kind that saved documents do not hold"; return false;
    }
}

}  // namespace

void SavedDocument::Write(std::string& out, const TypeInfo& type, const void* record) {
    // The string gets its true length when `writer` is destroyed, so it must not be used before
    // this function returns.
    Writer writer(out);
    WriteRecord(writer, type, record);
}

bool SavedDocument::Read(const Data& data, const TypeInfo& type, void* record, std::string& error) {
    if (!Expect(data, Data::Kind::Record, "a record", error)) return false;
    for (const Data& member : data.items) {
        const FieldInfo* field = type.FindField(member.key);
        // Skipping unknown names lets a document still be read after a field has been removed from
        // the record.
        if (!field) continue;
        if (!ReadValue(member, *field->type, field->In(record), error)) {
            error = fmt::format(".{}{}", member.key, error);
            return false;
        }
    }
    return true;
}
