#pragma once

#include <any>
#include <utility>

namespace Palvex::Util {

class UIObjectItem;

// The data of a list row, of whatever type the list and its row agree on.
class PoolItemData {
public:
    template <class T>
    explicit PoolItemData(T data) : value(std::move(data)) {}

    // Throws unless it was made from exactly that type.
    template <class T>
    const T& Value() const {
        return std::any_cast<const T&>(value);
    }

private:
    std::any value;
};

// The component of a list row, on the top object of the row's template.
class IPoolItem {
public:
    // For a row that returns itself to the pool.
    virtual void SetPoolObject(UIObjectItem&) {}
    virtual void SetPoolItemData(const PoolItemData& data) = 0;
    // The row has its data and its object has been switched on.
    virtual void WakeUp() = 0;
    // Its object has been switched off.
    virtual void Sleep() {}

protected:
    ~IPoolItem() = default;
};

}  // namespace Palvex::Util

using Palvex::Util::IPoolItem;
using Palvex::Util::PoolItemData;
using Palvex::Util::UIObjectItem;
