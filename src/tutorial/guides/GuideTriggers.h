#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"

class GameBlock;
class GameBuilderTreasureBoxSettings;
class GameCurrency;
class GameHair;
class GameHairType;
class GameOpenArea;
class NewUIItemBlockList;
class UIItemHairList;
class UITabController;
class UnopenLock;

// What a guide marker stands for.
enum class GuideType { None = 0, BuildBlock = 1 };
constexpr std::string_view EnumNames(GuideType) {
    return "None BuildBlock";
}

// The scene's layer of guide pointers: hints of the next thing to buy or upgrade, apart from the tutorial and saving
// nothing.
class GameGuideManager final : public Singleton<GameGuideManager> {
public:
    static void Describe(Schema<GameGuideManager>& schema);

    // For scene bindings.
    void ActiveGuide(bool enable);

private:
    Handle<Object> root;
};

// The next block of a list, that is its first one not owned, or null.
GameBlock* NextBlock(const std::vector<GameBlock*>& blocks);
// A guide's list names blocks of the database only, none before a block that it needs to stand first.
void CheckGuideBlocks(const ContentCheck& check, const std::vector<GameBlock*>& blocks);

// Shows while the next block of its list can be bought now.
class GuideBlockTrigger final : public Component {
public:
    static void Describe(Schema<GuideBlockTrigger>& schema);
    void Check(ContentCheck& check) const override;

    void Evaluate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe(bool on);
    void BlockAdded() { Evaluate(); }
    void CurrencyChanged() { Evaluate(); }

    Handle<Object> root;
    std::vector<GameBlock*> blocks;
    std::set<GameCurrency*> checkCurrency;
};

// Points at the build list's tab where the next block of its list is, unless that tab is already chosen. Like the
// list's rows, it follows the balance while it is shown, so the pointer comes as the price is saved up.
class GuideBuildBlockTabTrigger final : public Component {
public:
    static void Describe(Schema<GuideBuildBlockTabTrigger>& schema);
    void Check(ContentCheck& check) const override;

    void TabSelected(int tabId);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void CurrencyChanged();

    Handle<Object> root;
    std::vector<GameBlock*> blocks;
    Handle<UITabController> tabController;
    Handle<Object> target;
    std::set<GameCurrency*> checkCurrency;
    int selectedTab = -1;
};

// Shows on the build list's row whose group holds the next block of its list, while it can be bought; it follows the
// balance while it is shown.
class GuideBuildBlockTrigger final : public Component {
public:
    static void Describe(Schema<GuideBuildBlockTrigger>& schema);
    void Check(ContentCheck& check) const override;

    void Evaluate();

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Object> root;
    Handle<NewUIItemBlockList> uiItemBlockList;
    std::vector<GameBlock*> blocks;
    std::set<GameCurrency*> checkCurrency;
};

// Shows on the product list's row of the first product of its list at maxLevel or below, while that can be upgraded.
class GuideUpgradeHairTrigger final : public Component {
public:
    static void Describe(Schema<GuideUpgradeHairTrigger>& schema);
    void Check(ContentCheck& check) const override;

    void Evaluate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HairUpgraded() { Evaluate(); }

    Handle<Object> root;
    Handle<UIItemHairList> uiItemHairList;
    std::vector<GameHair*> hairs;
    int maxLevel = 0;
};

// Points at the product list's tab of the first product of its list still at level 1 and upgradable, unless that tab
// is the one chosen.
class GuideUpgradeHairTabTrigger final : public Component {
public:
    static void Describe(Schema<GuideUpgradeHairTabTrigger>& schema);

    void HairTabClicked(int tabId);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Object> root;
    std::vector<GameHair*> hairs;
    std::vector<GameHairType*> hairTypes;
    Handle<UITabController> tabController;
};

// Shows while the free treasure box is still to be taken, looked at each time it is switched on.
class GuideTreasureBoxFree final : public Component {
public:
    static void Describe(Schema<GuideTreasureBoxFree>& schema);

private:
    void OnEnable() override;

    Handle<Object> root;
    GameBuilderTreasureBoxSettings* treasureBoxSettings = nullptr;
};

// Shows over a closed district's sign while the sign says it can be opened.
class GuideUnopenLockTrigger final : public Component {
public:
    static void Describe(Schema<GuideUnopenLockTrigger>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Unlocked(int openAreaId);
    void Locked();

    Handle<Object> root;
    GameOpenArea* openArea = nullptr;
    Handle<UnopenLock> unopenLock;
};

// Markers that scenes may carry; they do nothing.
class Guide final : public Component {
public:
    static void Describe(Schema<Guide>& schema);
    GuideType type = GuideType::None;
};
class GuideTrigger final : public Component {
public:
    static void Describe(Schema<GuideTrigger>& schema);
    GuideType type = GuideType::None;
};
class GuideBuildBlock final : public Component {};
