#pragma once

#include <string>

// Whoever waits for the boot.
class IEssentialListener {
public:
    // A progress text of the content's loading.
    virtual void OnEssentialLoading(const std::string& /*message*/) {}
    virtual void OnEssentialInitalized() = 0;

protected:
    ~IEssentialListener() = default;
};
