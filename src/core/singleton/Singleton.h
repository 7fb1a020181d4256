#pragma once

#include "engine/scene/Component.h"

namespace Palvex::Util {

// A manager reached through its class: `UserManager::Instance->SaveData()`. The newest one takes the place.
template <class T>
class StaticInstance : public Component {
    static inline Handle<T> slot;

public:
    // Empty before the manager is created and once it is gone. Test it in OnDisable and OnDestroy: at a quit or a
    // restart the managers go in no useful order.
    static constexpr const Handle<T>& Instance = slot;

protected:
    void OnCreate() override { slot = static_cast<T*>(this); }

    void OnQuit() override {
        slot = nullptr;
        Owner().Destroy();
    }

    // False on a copy that found the place taken.
    bool IsInstance() const { return slot.Get() == this; }
};

// A manager that destroys its whole object when another one is alive.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void OnCreate() override {
        if (StaticInstance<T>::Instance) {
            this->Owner().Destroy();
        } else {
            StaticInstance<T>::OnCreate();
        }
    }
};

// A singleton on a top-level object that outlives scene changes.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void OnCreate() override {
        Singleton<T>::OnCreate();
        this->Owner().KeepAcrossScenes();
    }
};

}  // namespace Palvex::Util

using Palvex::Util::PersistentSingleton;
using Palvex::Util::Singleton;
using Palvex::Util::StaticInstance;
