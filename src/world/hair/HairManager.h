#pragma once

#include <memory>
#include <vector>

#include "core/singleton/Singleton.h"

class GameBuilderHairSettings;
class GameBuilderIdolYarrelSettings;
class GameHair;
struct HairProduceEntry;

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

// The shelf's view: a row for each product on the stand.
class IHairShelf {
public:
    // Takes every row off.
    virtual void Clear() = 0;
    // The row of a saved product, there at once.
    virtual void Show(std::shared_ptr<const HairProduceEntry> entry) = 0;
    // The row of a product just made, which flies in from that place in the town before it can be tapped.
    virtual void Produce(std::shared_ptr<const HairProduceEntry> entry, Vec3 from) = 0;

protected:
    ~IHairShelf() = default;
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

    Handle<IHairShelf> shelf;
    GameBuilderHairSettings* hairSettings = nullptr;
    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;

private:
    void OnCreate() override;
    GameBuilderHairSettings& Settings() const;

    std::vector<INewProduce*> produces;
};
