#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects the errors logged while it lives. Warnings still go to standard error.
class ErrorTrap {
public:
    ErrorTrap();
    ~ErrorTrap();

    std::vector<std::string> Take();

private:
    std::mutex mutex;
    std::vector<std::string> errors;
    Log::Sink earlierSink;
};
