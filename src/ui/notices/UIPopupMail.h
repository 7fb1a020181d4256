#pragma once

#include "core/pools/IPoolItem.h"
#include "engine/scene/Component.h"

class GameMail;

// The mailbox. No mail is sent to the player, so it opens empty.
class UIPopupMail final : public Component {
public:
    static void Describe(Schema<UIPopupMail>& schema);

    void Init() {}
};

// A row of the mailbox: it keeps its mail and shows nothing of it.
class UIItemMail final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemMail>&) {}

    void SetPoolItemData(const PoolItemData& holder) override { data = holder.Value<GameMail*>(); }
    void WakeUp() override {}
    GameMail* Mail() const { return data; }

private:
    GameMail* data = nullptr;
};
