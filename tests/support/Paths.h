#pragma once

#include <string>
#include <string_view>

#include "engine/base/TempFolder.h"

// A file or folder of the repository: ProjectPath("tests/saves/midgame.json").
std::string ProjectPath(std::string_view relative);
