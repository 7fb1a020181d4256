#pragma once

#include <string_view>

// After a developer's change of the saved progress: the definitions are bound to it again and the game starts over
// from a scene, "LogoScene" unless said otherwise, so that every feature reads the changed save.
namespace DeveloperProgress {

void Restart(std::string_view scene = {});

}  // namespace DeveloperProgress
