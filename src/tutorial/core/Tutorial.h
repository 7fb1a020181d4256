#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TutorialTrigger;

// What a step of the tutorial answers to.
class ITutorialSetter {
public:
    virtual ~ITutorialSetter() = default;
    virtual void Refresh() = 0;
    virtual void Action() = 0;
    virtual void Complete() = 0;
};

// A step of the tutorial. Its children (pointers, bubbles, the guide) show while it is the step to do, that is while it
// is ready and its id is not among the cleared ones; nothing about it is stored but that list. Completing it clears
// its id and those of its group and has every step look at itself again, so that the next one shows at once.
class Tutorial : public Component, public ITutorialSetter {
public:
    static void Describe(Schema<Tutorial>& schema);
    void Check(ContentCheck& check) const override;

    int Id() const { return id; }
    bool UsePrev() const { return usePrev; }
    int PrevId() const { return prevId; }
    const std::vector<int>& GroupIds() const { return groupIds; }
    // The previous step, if it waits for one, is cleared, and its own rule holds.
    bool Ready() const;

    // Hides the children and looks again: shown if due, and its hooks let go once it is found cleared.
    void Refresh() override;
    void Action() override {}
    // Clears it, if it is ready and not cleared yet.
    void Complete() override;

protected:
    // Subscribes the step's own hooks: once, at its first activation.
    virtual void Init() = 0;
    // Lets them go: when it is found cleared, and when it is destroyed.
    virtual void Clear() = 0;
    // The step's own rule for being ready.
    virtual bool IsReady() const = 0;
    // At the start of every refresh, once the children are hidden.
    virtual void RefreshTutorial() = 0;
    // At the start of every look, whatever it finds.
    virtual void StartTutorial() = 0;
    // It has become the step to do; its children are shown.
    virtual void ActionTutorial() = 0;
    // Its ids were cleared and told.
    virtual void CompleteTutorial() = 0;
    // A look found it cleared already.
    virtual void EndTutorial() = 0;

    bool IsCleared() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Look();
    void ShowChildren(bool on);
    void Triggered(TutorialTrigger& trigger, int triggeredId);

    int id = 0;
    bool usePrev = false;
    int prevId = 0;
    std::vector<int> groupIds;
};

// A step that needs nothing but its pointer's tap.
class BasicTutorial : public Tutorial {
protected:
    void Init() override {}
    void Clear() override {}
    bool IsReady() const override { return true; }
    void RefreshTutorial() override {}
    void StartTutorial() override {}
    void ActionTutorial() override {}
    void CompleteTutorial() override {}
    void EndTutorial() override {}
};
