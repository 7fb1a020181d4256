#pragma once

#include <string>

#include "engine/scene/Component.h"

class BuildBox;
class Button;
class GameBlock;
class GameHair;
class NewUIItemBlockList;
class TutorialUIBubble;
class UIItemHairList;
class UnopenLock;

// The pointer of one step: its effect shows while that step is the one to do and the kind's own test holds, and the
// act it sits on asks the step to complete.
class TutorialTrigger : public Component {
public:
    static void Describe(Schema<TutorialTrigger>& schema);

    int Id() const { return id; }
    // Looks at the step again. A step that cannot be found is not due.
    void Refresh();
    // Hides the effect and asks the step to complete.
    void Send();

protected:
    virtual void Init() = 0;
    // The kind's own test for showing the effect.
    virtual bool Check() = 0;
    virtual void Clear() = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void TutorialRefreshed(int refreshedId);

    int id = 0;
    Handle<Object> effetRoot;
    bool started = false;
};

// A pointer on a button, which it hears for as long as it lives; one without a button only shows.
class TutorialButtonTrigger : public TutorialTrigger {
public:
    static void Describe(Schema<TutorialButtonTrigger>& schema);

    void Click() { Send(); }

protected:
    void Init() override;
    bool Check() override { return true; }
    void Clear() override {}

private:
    Handle<Button> button;
};

class TutorialClickTrigger final : public TutorialButtonTrigger {};
// The whack-a-mole game's, the dice board's, the music player's and the station's buttons.
class ZandlerButtonTrigger final : public TutorialButtonTrigger {};
class MonopolyButtonTrigger final : public TutorialButtonTrigger {};
class MusicButtonTrigger final : public TutorialButtonTrigger {};
class StationButtonTrigger final : public TutorialButtonTrigger {};

// On a row of the product list: shows on the row of its product only, though any row's button sends.
class TutorialHairListTrigger final : public TutorialButtonTrigger {
public:
    static void Describe(Schema<TutorialHairListTrigger>& schema);

protected:
    bool Check() override;

private:
    Handle<UIItemHairList> uiItemHairList;
    GameHair* hair = nullptr;
};

// On a row of the build list: shows on the row whose group holds its block, though any row's button sends.
class TutorialBlockListTrigger final : public TutorialButtonTrigger {
public:
    static void Describe(Schema<TutorialBlockListTrigger>& schema);

protected:
    bool Check() override;

private:
    Handle<NewUIItemBlockList> uiItemBlockList;
    GameBlock* block = nullptr;
};

// Has its bubbles say their words each time it shows.
class TutorialPrevCheckTrigger final : public TutorialButtonTrigger {
public:
    static void Describe(Schema<TutorialPrevCheckTrigger>& schema);

protected:
    bool Check() override;

private:
    std::string messageTerm;
    Handle<TutorialUIBubble> leftBubble;
    Handle<TutorialUIBubble> rightBubble;
};

// On a block's crate: sends once the crate has opened.
class TutorialBuildBoxTrigger final : public TutorialTrigger {
public:
    static void Describe(Schema<TutorialBuildBoxTrigger>& schema);

    void Open() { Send(); }

protected:
    void Init() override;
    bool Check() override { return true; }
    void Clear() override;

private:
    Handle<BuildBox> buildBox;
};

// On a closed district's sign, whose tap the template binds to Open.
class TutorialUnopenLockTrigger final : public TutorialTrigger {
public:
    static void Describe(Schema<TutorialUnopenLockTrigger>& schema);

    void Open() { Send(); }

protected:
    void Init() override {}
    bool Check() override { return true; }
    void Clear() override {}

private:
    Handle<UnopenLock> unopenLock;
};

// Only points.
class TutorialArrowTrigger final : public TutorialTrigger {
protected:
    void Init() override {}
    bool Check() override { return true; }
    void Clear() override {}
};
