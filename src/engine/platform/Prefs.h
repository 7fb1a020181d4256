#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Event.h"

using PrefValue = std::variant<int, float, std::string>;

// The preference store. Reads and writes touch only memory; what a frame has written reaches the disk as a whole,
// within about a second. A key that is missing, or holds another type, reads as the fallback.
namespace Prefs {

bool Has(std::string_view key);
// The value whatever its type, or null. Good until the next write.
const PrefValue* Find(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();

// Says that the saved game has been read and is sound. A copy of the store is taken with the next write, then every
// ten minutes and at an orderly quit; until then the copy of an earlier run is left alone.
void KeepGoodCopy();
// A text as the last good copy has it. It reads the disk, so it is for the launch.
std::optional<std::string> GetStringFromGoodCopy(std::string_view key);

// What opening the store came to. A damaged file is moved aside and replaced by the last good copy, if there is one.
enum class Opening { Sound, RestoredFromCopy, StartedAfresh };
Opening HowOpened();

// Whether the last attempt to write failed (a full or read-only disk). The store keeps trying.
bool IsFailingToSave();
// Raised between frames when that changes.
extern Event<bool> OnFailingToSaveChanged;

// For the engine. Until it is opened, and after it is closed, the store is an empty one in memory alone.
// Throws if another game is using the folder.
void Open(const std::string& folder);
// Between frames: hands what has changed to the writer, if it is time.
void EndFrame(float realSeconds);
// Between frames: writes what has changed and waits for the outcome.
void Flush();
void Close();

}  // namespace Prefs
