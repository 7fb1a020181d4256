#pragma once

#include "core/singleton/Singleton.h"
#include "engine/base/Event.h"

// Announces that the stats were set up. Nothing calls it: the binding of the database sets the stats up.
class GameStatManager final : public Singleton<GameStatManager> {
public:
    static inline Event<> OnStatInited;

    void Init() { OnStatInited.Raise(); }
};
