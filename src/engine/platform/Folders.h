#pragma once

#include <string>

// Where things are when no option says otherwise. Both throw one sentence if they cannot tell.
namespace Folders {

// Beside the program, or where it was installed to.
std::string ShippedContent();
// The game's folder among the user's data.
std::string UserData();

}  // namespace Folders
