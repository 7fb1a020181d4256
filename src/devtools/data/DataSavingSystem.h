#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GameBuilderEditorData;

// The data tool's record of one module: the next ID number it hands out, kept in a file of its own.
struct AssetIDHandler {
    std::int32_t id = 0;
    std::optional<std::string> IDFileName;  // The file's base name; a file may carry none.
};

// The module-ID files of the data tool, one object in the binary record format each. The folder is the data tool's
// resource folder, then the database folder, then "PersistentData/". A base name that holds a path separator or a NUL
// is refused: it names no file.
namespace DataSavingSystem {

// The file name given to library records written here.
inline constexpr std::string_view libraryName = "Tuftwick";
inline constexpr std::string_view extension = ".GameBuilderModuleIDs";
inline constexpr std::string_view oldExtension = ".GameBuilderModuleID";

// The file for a base name, or nothing when the name is refused.
std::optional<std::string> getPath(const GameBuilderEditorData& data, std::string_view baseName);
std::optional<std::string> getOldPath(const GameBuilderEditorData& data, std::string_view baseName);

// Writes the handler to the file of its base name, making the folders, beside the old file and renamed over it.
// False when the name is missing or refused or the file cannot be written.
bool SaveAssetID(const GameBuilderEditorData& data, const AssetIDHandler& handler);
// The handler in a file, or nothing when it is missing, cut off, or holds anything but exactly one handler.
std::optional<AssetIDHandler> HandleFileActions(const std::string& path);
// Remove the file of a base name (or of its older extension); false when the name is refused or nothing was removed.
bool DeleteAssetIDFile(const GameBuilderEditorData& data, std::string_view baseName);
bool DeleteOldAssetIDFile(const GameBuilderEditorData& data, std::string_view baseName);

// The bytes of a handler's file, and the handler in such bytes.
std::string Encode(const AssetIDHandler& handler);
std::optional<AssetIDHandler> Decode(std::string_view bytes);

}  // namespace DataSavingSystem
