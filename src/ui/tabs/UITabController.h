#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameBuilder/templates/RedDotType.h"
#include "core/pools/UIPoolItem.h"
#include "engine/scene/Component.h"

class GameTabType;
class Image;
class RedDotBehaviour;
class Sprite;
class Text;

// What a tab row is given.
struct VerticalTabData {
    int tabId = 0;
    Sprite* normalImage = nullptr;
    Sprite* selectedImage = nullptr;
    std::string localizeText;  // A term.
    Vec2 normalTextPosition{};
    Vec2 selectedTextPosition{};
    RedDotType redDotType = RedDotType::None;
    Vec2 redDotPosition{};
    std::function<void(int)> onClick;
};

// One tab of a vertical tab bar, with a normal and a selected look.
class UIVerticalTab final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIVerticalTab>& schema);

    void SetPoolItemData(const PoolItemData& poolData) override { data = poolData.Value<VerticalTabData>(); }
    void WakeUp() override { Init(); }

    void ClickTab();
    void SelectTab(bool selected);
    void SelectTab(int id) { SelectTab(id == tabId); }
    int TabId() const { return tabId; }
    bool IsSelected() const;
    RedDotBehaviour* RedDot() const { return redDot.Get(); }

    Event<int> OnVerticalTabClicked;

private:
    void Init();

    int tabId = 0;
    Handle<Object> normalObject;
    Handle<Image> normalImage;
    Handle<Text> normalText;
    Handle<Object> selectedObject;
    Handle<Image> selectedImage;
    Handle<Text> selectedText;
    Handle<RedDotBehaviour> redDot;
    VerticalTabData data;
};

// The vertical tab bar of a popup, built from lists that the popup takes from content. Tab ids are the indexes.
class UITabController final : public Component {
public:
    using SpritePair = std::pair<Sprite*, Sprite*>;
    using PositionPair = std::pair<Vec2, Vec2>;

    static void Describe(Schema<UITabController>& schema);

    void Init(const std::vector<SpritePair>& tabImages, const std::vector<std::string>& terms,
              const std::vector<PositionPair>& textPositions, const std::vector<RedDotType>& redDotTypes,
              const std::vector<Vec2>& redDotPositions, int initTabId);
    // One tab per type entry, in order, with the entry's sprites, name, text positions and red dot.
    template <class TabTypes>
    void Init(const TabTypes& tabTypes, int initTabId) {
        std::vector<const GameTabType*> types(std::begin(tabTypes), std::end(tabTypes));
        InitTypes(types, initTabId);
    }
    // Every tab without a red dot.
    void Init(const std::vector<SpritePair>& tabImages, const std::vector<std::string>& terms,
              const std::vector<PositionPair>& textPositions, int initTabId);

    // Null if there is none.
    UIVerticalTab* GetTab(int tabId) const;
    // A tab that does not exist changes nothing.
    void ClickTab(int tabId);
    int SelectTabId() const { return selectTabId; }
    const std::vector<Handle<UIVerticalTab>>& Tabs() const { return verticalTabs; }

    Event<int> onTabSelected;
    Event<int>& OnTabSelected() { return onTabSelected; }

private:
    void InitTypes(const std::vector<const GameTabType*>& tabTypes, int initTabId);

    Handle<UIPoolItem> pool;
    int selectTabId = 0;
    std::vector<Handle<UIVerticalTab>> verticalTabs;
};
