/*
 * Turns one AssetIDHandler into a fixed sequence of binary records and back, and saves, loads and
 * deletes the files that hold it. Encode and Decode mirror each other, so a change to the order or
 * type of a field must be made in both. Decode runs through all its checks without stopping,
 * because the Reader remembers a failure, and judges the result once at the end. Each file
 * operation that takes a base name gets its path from PathWith, and a refused name ends it with no
 * file touched.
 */
#include "devtools/data/DataSavingSystem.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "GameBuilder/database/GameBuilderEditorData.h"
#include "engine/base/WriteFile.h"

namespace DataSavingSystem {
namespace {

enum Record : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    ObjectNull = 10,
    MessageEnd = 11,
    Library = 12,
};
constexpr std::uint8_t primitiveKind = 0, stringKind = 1, int32Type = 8;
constexpr std::int32_t rootId = 1, libraryId = 2, stringId = 3;
constexpr std::string_view className = "AssetIDHandler";

class Writer {
public:
    void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void Int(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        // Lowest byte first: 258 becomes 2, 1, 0, 0. The unsigned copy makes negative values shift
        // predictably, so -1 becomes four bytes of 0xFF.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    void Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow: 300 becomes 0xAC, 0x02. The test comes last so that an empty text still writes
        // its single zero byte.
        do {
            const auto low = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length ? low | 0x80 : low);
        } while (length);
        bytes.append(text);
    }
    std::string bytes;
};

// Reads the records front to back; any read past the end, or a value other than the one expected, fails it for good.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool Good() const { return good; }
    bool AtEnd() const { return rest.empty(); }

    std::uint8_t Byte() {
        // A failed read yields 0, which has no continuation bit, so the length loop in Text also
        // ends when the data runs out.
        if (rest.empty()) return Fail(), 0;
        const auto value = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return value;
    }
    std::int32_t Int() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(bits);
    }
    // A length is at most five groups of seven bits and at most the largest 32-bit signed integer.
    std::string Text() {
        std::uint64_t length = 0;
        for (int group = 0;; ++group) {
            if (group == 5) return Fail(), std::string();
            const std::uint8_t part = Byte();
            // Widened to 64 bits because the fifth group is shifted by 28 and can reach bit 34.
            length |= std::uint64_t{part & 0x7Fu} << (7 * group);
            if (!(part & 0x80)) break;
        }
        // The length is checked against what is left before anything is copied, so a false length
        // cannot cause a large allocation or a shortened text.
        if (!good || length > 0x7FFFFFFF || length > rest.size()) return Fail(), std::string();
        std::string text(rest.substr(0, length));
        rest.remove_prefix(length);
        return text;
    }
    void ExpectByte(std::uint8_t value) {
        if (Byte() != value) Fail();
    }
    void ExpectInt(std::int32_t value) {
        if (Int() != value) Fail();
    }
    void ExpectText(std::string_view value) {
        if (Text() != value) Fail();
    }
    void Fail() { good = false; }

private:
    std::string_view rest;
    bool good = true;
};

bool Refused(std::string_view baseName) {
    // The explicit length of 3 keeps the NUL in the set; without it the view would end before that
    // character.
    return baseName.find_first_of(std::string_view("/\\\0", 3)) != baseName.npos;
}

std::optional<std::string> PathWith(const GameBuilderEditorData& data, std::string_view baseName,
                                    std::string_view ending) {
    if (Refused(baseName)) return std::nullopt;
    // No separator is put between the parts, so the two folder strings have to bring their own.
    return data.ResourcePath + data.DatabasePath + "PersistentData/" + std::string(baseName) + std::string(ending);
}

bool Remove(const std::optional<std::string>& path) {
    std::error_code error;
    // With the error code, a failed removal is returned as false instead of thrown; a missing file
    // gives false too.
    return path && std::filesystem::remove(*path, error);
}

}  // namespace

std::optional<std::string> getPath(const GameBuilderEditorData& data, std::string_view baseName) {
    return PathWith(data, baseName, extension);
}

std::optional<std::string> getOldPath(const GameBuilderEditorData& data, std::string_view baseName) {
    return PathWith(data, baseName, oldExtension);
}

std::string Encode(const AssetIDHandler& handler) {
    Writer out;
    out.Byte(Header);
    out.Int(rootId);
    out.Int(-1);
    out.Int(1);
    out.Int(0);
    out.Byte(Library);
    out.Int(libraryId);
    out.Text(libraryName);
    out.Byte(ClassWithMembersAndTypes);
    out.Int(rootId);
    out.Text(className);
    out.Int(2);
    out.Text("id");
    out.Text("IDFileName");
    out.Byte(primitiveKind);
    out.Byte(stringKind);
    out.Byte(int32Type);
    out.Int(libraryId);
    out.Int(handler.id);
    if (handler.IDFileName) {
        out.Byte(ObjectString);
        out.Int(stringId);
        out.Text(*handler.IDFileName);
    } else {
        out.Byte(ObjectNull);
    }
    out.Byte(MessageEnd);
    // A member of a local object is not moved on return by itself, so the move saves copying the
    // bytes.
    return std::move(out.bytes);
}

std::optional<AssetIDHandler> Decode(std::string_view bytes) {
    Reader in(bytes);
    in.ExpectByte(Header);
    in.ExpectInt(rootId);
    in.ExpectInt(-1);
    in.ExpectInt(1);
    in.ExpectInt(0);
    in.ExpectByte(Library);
    // Any library ID is accepted here except the root's, but the class record below must refer to
    // the same one.
    const std::int32_t library = in.Int();
    in.Text();  // Whichever library defined the class.
    in.ExpectByte(ClassWithMembersAndTypes);
    in.ExpectInt(rootId);
    in.ExpectText(className);
    in.ExpectInt(2);
    in.ExpectText("id");
    in.ExpectText("IDFileName");
    in.ExpectByte(primitiveKind);
    in.ExpectByte(stringKind);
    in.ExpectByte(int32Type);
    in.ExpectInt(library);
    AssetIDHandler handler;
    handler.id = in.Int();
    // If the data ended earlier, this is 0, which matches neither kind and fails as well.
    const std::uint8_t kind = in.Byte();
    if (kind == ObjectString) {
        const std::int32_t object = in.Int();
        // The string needs an ID of its own, different from those of the root object and the
        // library.
        if (object == rootId || object == library) in.Fail();
        handler.IDFileName = in.Text();
    } else if (kind != ObjectNull) {
        in.Fail();
    }
    in.ExpectByte(MessageEnd);
    // Only now is the handler trusted to be complete: one byte left over after the end record is
    // enough to reject it.
    if (!in.Good() || !in.AtEnd() || library == rootId) return std::nullopt;
    return handler;
}

bool SaveAssetID(const GameBuilderEditorData& data, const AssetIDHandler& handler) {
    // The name inside the handler also names its file, so a handler without one has nowhere to go.
    if (!handler.IDFileName) return false;
    const std::optional<std::string> path = getPath(data, *handler.IDFileName);
    if (!path) return false;
    return WriteFile(*path, Encode(handler)).empty();
}

std::optional<AssetIDHandler> HandleFileActions(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // A handler's file is small; anything much larger is not one.
    constexpr std::size_t limit = 1 << 16;
    // One byte more than the limit is requested: a file of 65536 bytes still passes, while a
    // larger one fills the extra byte and is rejected without being read to its end.
    std::string bytes(limit + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(file.gcount());
    if (got > limit) return std::nullopt;
    bytes.resize(got);
    return Decode(bytes);
}

bool DeleteAssetIDFile(const GameBuilderEditorData& data, std::string_view baseName) {
    return Remove(getPath(data, baseName));
}

bool DeleteOldAssetIDFile(const GameBuilderEditorData& data, std::string_view baseName) {
    return Remove(getOldPath(data, baseName));
}

}  // namespace DataSavingSystem
