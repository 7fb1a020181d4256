#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

// A scene is the template "Scenes/<name>"; its children become the top-level objects. Scenes change between frames:
// the old one is gone, but for what is kept across scenes, before the new one is created.
namespace Scenes {

// Raised once a scene's components have been created and enabled.
extern Event<const std::string&> OnLoaded;

// The scene entered last.
const std::string& Current();

// Changes the scene when this frame has ended. A later request replaces an earlier one.
void Load(std::string_view name);
// Prepares a scene's assets while frames go on, and holds the change back until Release.
void LoadInBackground(std::string_view name);
// How much of the scene being loaded is prepared, from 0 to 1.
float Progress();
// Lets the held change happen as soon as the scene is prepared.
void Release();
// Whether a change has been asked for and has not happened yet.
bool IsLoading();

// For the engine: makes the change, if one is due.
void ChangeIfDue();
void Reset();

}  // namespace Scenes
