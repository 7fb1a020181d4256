#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/base/Math.h"
#include "ui/popup/PopupType.h"

class GameBlock;
class GameBoxTable;
class GameBuilderPopupSettings;
class GameNotice;
class GameCustomer;
class GameRoom;
class GameRoomTheme;
class GameRewardTable;
class GameShopType;
class Texture;
class Sprite;
class UIPopupBehaviour;
struct BlockInfoData;
class IBaseItem;
struct PopupAlertSetting;
struct PopupSelectAmountData;

// Opens popups by type, reusing the instances it made before, and counts the open ones so that the displays fade out
// under the first and back in after the last. Each scene that shows popups has its own.
class PopupManager final : public Singleton<PopupManager> {
public:
    static void Describe(Schema<PopupManager>& schema);

    // Nothing happens for a type without a row in the table.
    void Show(PopupType type);
    // Hands the content component (the Content beside the frame) its data, then shows the popup, so that the
    // content's Init sees the data. The popup template sets useAlwaysInit. Null if the type has no row.
    template <class Content, class Setter>
    Content* Show(PopupType type, Setter set) {
        UIPopupBehaviour* frame = GetPopupBehaviour(type);
        if (!frame) return nullptr;
        Content* content = ContentOf<Content>(*frame);
        if (content) set(*content);
        ShowFrame(*frame);
        return content;
    }

    void ShowAlert(const PopupAlertSetting& setting);
    // The management of a block.
    void ShowBlockManagement(int blockId);
    // The popup of a block's customer.
    void ShowCustomer(GameCustomer* customer);
    // Every look of a customer, and whether it is reached.
    void ShowCustomerStep(GameCustomer* customer);
    // An information card with what the caller wrote in it.
    void ShowBlockInfo(const BlockInfoData& data);
    // A block's name, picture and group.
    void ShowBlockDetail(GameBlock* block);
    // What a reward table holds, or a list of items.
    void ShowBoxDetail(const GameRewardTable& box);
    void ShowBoxDetail(const std::vector<std::shared_ptr<const IBaseItem>>& items);
    // The odds of a box table, of which one row is drawn.
    void ShowBoxDetail(const GameBoxTable& box);
    // Lets the player choose an amount, and calls back with it on OK.
    void ShowSelectAmount(const PopupSelectAmountData& data);
    // A picture and a title, shown as written.
    void ShowSimpleDetail(Sprite* icon, Vec3 iconPosition, const std::string& title);
    // The shop, on the tab of that type.
    void ShowShop(GameShopType* shopType);
    // A notice in full, which opening marks read.
    void ShowNoticeDetail(GameNotice* notice);
    // The characters of a room, on the first one's tab.
    void ShowRoomCharacter(GameRoom& room);
    // The themes of a room, and the decorations of a theme.
    void ShowRoomTheme(GameRoom& room);
    void ShowRoomDecoration(GameRoomTheme& theme);
    // The preview of a picture just taken.
    void ShowCapturePreview(std::shared_ptr<Texture> texture);

    // Closes every popup, and so always restores the displays unless no popup was ever made.
    void AllClose();
    // The popups that are not idle.
    int PopupCount() const;
    // Every popup made so far, in that order.
    const std::vector<Handle<UIPopupBehaviour>>& Popups() const { return allPools; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    UIPopupBehaviour* GetPopupBehaviour(PopupType type);
    static void ShowFrame(UIPopupBehaviour& frame);
    template <class Content>
    static Content* ContentOf(const UIPopupBehaviour& frame);
    static Object& OwnerOf(const UIPopupBehaviour& frame);

    void PopupShown(bool useNavigation);
    void PopupHidden();

    GameBuilderPopupSettings* popupSettings = nullptr;
    Handle<Object> popupRoot;
    Handle<Object> popupOverlayRoot;
    std::vector<Handle<UIPopupBehaviour>> allPools;
};

template <class Content>
Content* PopupManager::ContentOf(const UIPopupBehaviour& frame) {
    return OwnerOf(frame).Get<Content>();
}
