/*
 * Shows a list's values in pooled rows. Fill clears the list and pops one record per value; the
 * pool hands out the earliest idle record, and the record passes the value to the row component on
 * its clone.
 */
#include "core/pools/UIPoolItem.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Schema.h"
#include "engine/canvas/ScrollView.h"

void UIObjectItem::SetReferences() {
    instance->SetLocalScale(Vec3(1));
    poolItem = &instance->Require<IPoolItem>();
}

void UIObjectItem::WakeUp(const PoolItemData& data) {
    // The row gets its record and data while its object is still off, so whatever runs on
    // switching it on finds them in place.
    poolItem->SetPoolObject(*this);
    poolItem->SetPoolItemData(data);
    instance->SetActive(true);
    poolItem->WakeUp();
}

void UIObjectItem::Sleep() {
    instance->SetActive(false);
    poolItem->Sleep();
}

void UIPoolItem::Describe(Schema<UIPoolItem>& schema) {
    schema.Extends<ObjectPool<UIPoolItem, UIObjectItem>>();
    schema.Field("scrollToFrontOnClear", &UIPoolItem::scrollToFrontOnClear);
    schema.Field("scrollRect", &UIPoolItem::scrollRect);
}

void UIPoolItem::Check(ContentCheck& check) const {
    if (prefab) check.Require(prefab->Root().Get<IPoolItem>(), "prefab", "its top object has no list row component");
}

void UIPoolItem::Clear() {
    if (scrollToFrontOnClear && scrollRect) scrollRect->ScrollToStart();
    // The qualified name calls the base version; a plain Clear() would call this override again
    // without end.
    ObjectPool::Clear();
}
