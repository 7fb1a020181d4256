#pragma once

#include "core/pools/IPoolItem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class Button;
class GameNotice;
class Image;
class Text;

namespace Palvex::Util {
class UIPoolItem;
}

// The notice board: the notices now shown, newest first, each marked while unread.
class UIPopupNotice final : public Component {
public:
    static void Describe(Schema<UIPopupNotice>& schema);

    void Init();

private:
    Handle<Palvex::Util::UIPoolItem> pool;
    Handle<Object> empty;
};

// A notice of the board; a tap opens it, which marks it read.
class UIItemNotice final : public Component, public IPoolItem {
public:
    static void Describe(Schema<UIItemNotice>& schema);

    void SetPoolItemData(const PoolItemData& holder) override;
    void WakeUp() override { Init(); }
    void ClickNotice();

private:
    void OnCreate() override;
    void Init();

    Handle<Text> titleText;
    Handle<Button> noticeButton;
    Handle<Image> reddot;
    GameNotice* data = nullptr;
};

// Text whose links can be tapped. The kind of text says what a link opens.
class HyperLinkText : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<HyperLinkText>& schema);

    void OnPointerClick(const PointerEvent& event) override;
    Text& GetText() const { return *text; }

protected:
    void OnCreate() override;
    virtual void Click(const std::string& linkID) = 0;

private:
    Text* text = nullptr;
};

// A notice's title and body; its links open the addresses the notice gives them.
class NoticeHyperLinkText final : public HyperLinkText {
public:
    static void Describe(Schema<NoticeHyperLinkText>& schema);

    void Notice(GameNotice* shown) {
        notice = shown;
        SetText();
    }
    void SetText();

protected:
    void Click(const std::string& linkID) override;

private:
    GameNotice* notice = nullptr;
};

// One notice in full. Opening it marks it read.
class UIPopupNoticeDetail final : public Component {
public:
    static void Describe(Schema<UIPopupNoticeDetail>& schema);

    void Notice(GameNotice* shown) { notice = shown; }
    void Init();

private:
    Handle<NoticeHyperLinkText> noticeHyperLinkText;
    GameNotice* notice = nullptr;
};
