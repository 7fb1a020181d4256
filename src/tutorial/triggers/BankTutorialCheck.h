#pragma once

#include "engine/base/Event.h"
#include "world/blocks/BlockFunctionBehaviour.h"

// The news between the parts of the bank's tutorial.
struct BankTutorialEvents {
    static inline Event<int> OnStep;
    static void Step(int step) { OnStep.Raise(step); }
    static inline Event<> OnHide;
    static void Hide() { OnHide.Raise(); }
};

// A part of the bank's tutorial, numbered by its step: when the second goes, the others hide their pointers.
class BankTutorialCheck final : public Component {
public:
    static void Describe(Schema<BankTutorialCheck>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Stepped(int stepped);

    int step = 0;
    Handle<Object> root;
};

// An arrow the bank wears once built, shown while its tutorial id is not cleared.
class BankTutorialClickCheck final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<BankTutorialClickCheck>& schema);

    int Id() const { return id; }
    void Init(GameBlock& block, bool isSkipBuild) override;

private:
    int id = 0;
    Handle<Object> arrow;
};

// Marks the station tutorial's own arrows.
class StationArrowTrigger final : public Component {};
