#pragma once

#include <string>

// What the game has started to sound since the last call (the first call only starts listening): one line of JSON
// with the count, the most sounding at once, each clip's count, and how many more it asked for that were left out as
// copies too many. With a file, also writes there one line for each sound asked for, "seconds clip volume", followed
// by "left" for one left out, from which the mix can be rendered.
std::string Sounds(const std::string& file = {});
