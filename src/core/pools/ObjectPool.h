#pragma once

#include <memory>
#include <vector>

#include "core/pools/PoolObject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Palvex::Util {

template <class TPool, class TObject, class TInfo = void>
class ObjectPool;

// Keeps clones of one template under its object and hands them out again, the earliest idle one first. It grows as
// needed and never shrinks. TPool is the deriving class and TObject its PoolObject.
template <class TPool, class TObject>
class ObjectPool<TPool, TObject, void> : public Component {
public:
    static void Describe(Schema<ObjectPool>& schema) {
        schema.Required("prefab", &ObjectPool::prefab);
        schema.Field("initialPoolCount", &ObjectPool::initialPoolCount);
    }

    virtual TObject& Pop() {
        TObject& record = TakeIdle();
        static_cast<Record&>(record).WakeUp();
        return record;
    }

    virtual void Push(TObject& record) {
        record.instance->SetParent(&Owner());
        record.inPool = true;
        static_cast<Record&>(record).Sleep();
    }

    // Takes back every record that is out.
    virtual void Clear() {
        // By index: a record that goes to sleep may make the pool grow.
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (!pool[i]->inPool) pool[i]->ReturnToPool();
        }
    }

    // Every record ever made, in that order.
    const std::vector<std::unique_ptr<TObject>>& Records() const { return pool; }

protected:
    using Record = PoolObject<TPool, TObject>;

    void OnCreate() override {
        prefab->Root().SetActive(false);
        MakeInitialRecords();
    }

    void MakeInitialRecords() {
        for (int i = 0; i < initialPoolCount; ++i) pool.push_back(CreateNewPoolObject());
    }

    TObject& TakeIdle() {
        std::size_t index = 0;
        while (index < pool.size() && !pool[index]->inPool) ++index;
        if (index == pool.size()) pool.push_back(CreateNewPoolObject());
        pool[index]->inPool = false;
        return *pool[index];
    }

    std::unique_ptr<TObject> CreateNewPoolObject() {
        auto record = std::make_unique<TObject>();
        // Made at the top level, so that its components are created even while the pool is hidden.
        record->instance = prefab->Instantiate();
        record->instance->SetParent(&Owner(), Keep::Local);
        static_cast<Record&>(*record).SetReferences(static_cast<TPool&>(*this));
        record->instance->SetActive(false);
        return record;
    }

    Template* prefab = nullptr;
    int initialPoolCount = 1;
    std::vector<std::unique_ptr<TObject>> pool;
};

// A pool that passes information to each record it hands out.
template <class TPool, class TObject, class TInfo>
class ObjectPool : public ObjectPool<TPool, TObject> {
public:
    using ObjectPool<TPool, TObject>::Pop;

    virtual TObject& Pop(const TInfo& info) {
        TObject& record = this->TakeIdle();
        static_cast<PoolObject<TPool, TObject, TInfo>&>(record).WakeUp(info);
        return record;
    }

protected:
    void OnCreate() override { this->MakeInitialRecords(); }
};

}  // namespace Palvex::Util

using Palvex::Util::ObjectPool;
