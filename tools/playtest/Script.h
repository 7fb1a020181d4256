#pragma once

#include <iosfwd>

class Driver;

// Runs a script's lines as they arrive (docs/playtest.md), and flushes what they print. The first line that fails
// throws, with its number, its text and the reason.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);
