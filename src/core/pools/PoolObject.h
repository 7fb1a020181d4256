#pragma once

#include "engine/scene/Object.h"

namespace Palvex::Util {

template <class TPool, class TObject, class TInfo = void>
class PoolObject;

// A pool's record of one clone. Showing and hiding the clone is the record's business.
template <class TPool, class TObject>
class PoolObject<TPool, TObject, void> : public Tracked {
public:
    // Joins a pool, once the clone exists.
    void SetReferences(TPool& pool) {
        objectPool = &pool;
        SetReferences();
    }

    virtual void WakeUp() {}
    virtual void Sleep() {}
    virtual void ReturnToPool() { objectPool->Push(static_cast<TObject&>(*this)); }

    bool inPool = true;
    Handle<Object> instance;
    TPool* objectPool = nullptr;

protected:
    // The place to look up the clone's components.
    virtual void SetReferences() {}
};

// A record that is handed out with information.
template <class TPool, class TObject, class TInfo>
class PoolObject : public PoolObject<TPool, TObject> {
public:
    using PoolObject<TPool, TObject>::WakeUp;
    virtual void WakeUp(const TInfo&) {}
};

}  // namespace Palvex::Util

using Palvex::Util::PoolObject;
