#pragma once

#include "engine/base/Handle.h"

// The receiver of what a layer hears for the whole run: it subscribes once, as it registers its types, where nothing
// of a scene would be sure to exist when the event comes.
class StandingListener final : public Tracked {
public:
    static StandingListener& Get() {
        // Never torn down: an event may still be raised as the program ends.
        static StandingListener* const one = new StandingListener;
        return *one;
    }

private:
    StandingListener() = default;
};
