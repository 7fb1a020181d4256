#pragma once

#include "core/pools/IPoolItem.h"
#include "core/pools/ObjectPool.h"

class ScrollView;

namespace Palvex::Util {

class UIPoolItem;

// Drives one list row.
class UIObjectItem final : public PoolObject<UIPoolItem, UIObjectItem, PoolItemData> {
public:
    void WakeUp(const PoolItemData& data) override;
    void Sleep() override;

    Handle<IPoolItem> poolItem;

private:
    void SetReferences() override;
};

// The rows of a list. It sits on the object that lays them out.
class UIPoolItem : public ObjectPool<UIPoolItem, UIObjectItem, PoolItemData> {
public:
    static void Describe(Schema<UIPoolItem>& schema);
    void Check(ContentCheck& check) const override;

    void Clear() override;

    // Clears the list and makes one row for each value, in order.
    template <class Values>
    void Fill(const Values& values) {
        Clear();
        for (const auto& value : values) Pop(PoolItemData(value));
    }

private:
    bool scrollToFrontOnClear = false;
    Handle<ScrollView> scrollRect;
};

}  // namespace Palvex::Util

using Palvex::Util::UIPoolItem;
