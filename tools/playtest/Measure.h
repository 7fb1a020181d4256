#pragma once

#include <string>

class Driver;

// Runs and draws frames for that long, and returns their figures as one line of JSON: times are means, and the counts
// the greatest seen.
std::string Measure(Driver& driver, float seconds);
