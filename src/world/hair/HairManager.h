#pragma once

#include <memory>
#include <vector>

#include "core/singleton/Singleton.h"

class GameBuilderHairSettings;
class GameBuilderIdolYarrelSettings;
class GameHair;
struct HairProduceEntry;
namespace Palvex::Util {
class UIPoolItem;
}

// What a shelf row does when the stand asks.
class INewProduce {
public:
    virtual void Saved() = 0;
    virtual void Sale() = 0;
    // Sells it at half price, unless it is still flying in or already being sold.
    virtual void AutoSale() = 0;

protected:
    ~INewProduce() = default;
};

// The data of a shelf row.
struct HairProduceItemData {
    std::shared_ptr<const HairProduceEntry> entry;
    bool useSave = false;  // It flies in from saveFrom before it can be tapped.
    Vec2 saveFrom;
};

// The hair stand's shelf: the saved produced goods, their sale by tap, and the half-price sale of the oldest when the
// shelf is full.
class HairManager final : public Singleton<HairManager> {
public:
    static void Describe(Schema<HairManager>& schema);

    // Once per town scene, after the blocks and areas: the saved goods are on the shelf at once.
    void Init();
    // Puts one unit on the shelf at its present price, flying from that place.
    void Produce(GameHair& hair, Vec3 from);
    void Sell(const HairProduceEntry& entry);
    void HalfSell(const HairProduceEntry& entry);
    void RegisterProduce(INewProduce& produce);
    void UnregisterProduce(INewProduce& produce);
    // Sells the oldest so that, with one more, the shelf holds no more than it may. Rows that fly or sell keep theirs;
    // without a shelf view the saved list is sold from instead.
    void AutoSale();

    std::size_t Registered() const { return produces.size(); }
    // The shelf's rows, oldest first.
    const std::vector<INewProduce*>& Produces() const { return produces; }

    Handle<Palvex::Util::UIPoolItem> standPool;
    GameBuilderHairSettings* hairSettings = nullptr;
    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;

private:
    GameBuilderHairSettings& Settings() const;

    std::vector<INewProduce*> produces;
};
