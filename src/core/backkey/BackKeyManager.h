#pragma once

#include <vector>

#include "core/backkey/BackKeySystem.h"
#include "core/singleton/Singleton.h"

namespace Palvex::Util {

// Gives Escape to the BackKeySystem that was enabled last.
class BackKeyManager final : public Singleton<BackKeyManager> {
public:
    void AddBackKeySystem(BackKeySystem& system);
    void RemoveBackKeySystem(BackKeySystem& system);

private:
    void Update() override;

    std::vector<Handle<BackKeySystem>> backKeySystems;
};

}  // namespace Palvex::Util

using Palvex::Util::BackKeyManager;
