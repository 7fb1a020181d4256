#pragma once

#include "core/touch/EventTriggerBehaviour.h"
#include "engine/base/Math.h"
#include "world/blocks/BlockFunctionBehaviour.h"

class Animator;
class Body;
class GameBlock;
class GameBuilderFlyingTobboSettings;
class GameBuilderIdolYarrelSettings;
class GameBuilderPimsyPresentSettings;
class IActiveNoti;

// The present's block: it binds the present's timer once the block stands.
class PimsyPresentBehaviour final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<PimsyPresentBehaviour>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;

    GameBuilderPimsyPresentSettings* pimsyPresentSettings = nullptr;
};

// What a flying visitor is handed: where it starts, its velocity, and the box it may not leave.
struct FlyingTobboData {
    // The box a visitor may drift in, by its centre and half its size.
    struct Bounds {
        Vec3 centre{0};
        Vec3 extents{0};

        // Includes the edges; the box has no depth.
        bool Contains(Vec3 point) const;
    };

    Vec3 from{0};
    Vec3 wind{0};
    Bounds resetBounds;
};

// The flying visitor's block: each time the visitor is due it sends a new one across a box centred on itself,
// entering at the upwind edge.
class FlyingTobboBehaviour final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<FlyingTobboBehaviour>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;

    // Where the segment from the box's centre against the wind meets the box's left edge, or zero when it does not.
    static Vec3 GetStartPosition(const FlyingTobboData::Bounds& resetBounds, Vec3 direction);
    // The crossing of segments a and b, or zero when they do not cross or are collinear.
    static Vec3 CheckPoint(Vec3 ap1, Vec3 ap2, Vec3 bp1, Vec3 bp2);

    GameBuilderFlyingTobboSettings* flyingTobboSettings = nullptr;

private:
    void OnDestroy() override;
    void FlyingTobboShown();
    void FlyingTobboHidden();

    GameBlock* block = nullptr;
};

// The flying visitor: it drifts with the wind; each tap stops it for a second and drops one reward; after the last it
// rises and leaves. It is gone once it leaves its box, and a marker on the screen leads the camera to it meanwhile.
class FlyingTobbo final : public EventTriggerBehaviour {
public:
    static void Describe(Schema<FlyingTobbo>& schema);

    void Init(const FlyingTobboData& data);
    void Click() override;

    int DropCount() const { return dropCount; }
    bool IsHide() const { return isHide; }

    GameBuilderFlyingTobboSettings* flyingTobboSettings = nullptr;
    Handle<Animator> animator;
    Handle<Body> rg;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void PhysicsUpdate() override;
    void Show();
    void Drop();
    void Hide();
    void FlyingTobboTargeted();

    float waitTimer = 0;
    bool isStop = false;
    bool isHide = false;
    Vec2 direction{0};
    float speed = 1;
    Handle<IActiveNoti> activeNoti;
    int dropCount = 0;
    FlyingTobboData data;
};

// The blessing's block: it binds the blessing's timer and wears its blessed look while a blessing runs.
class IdolYarrelBehaviour final : public BlockFunctionBehaviour {
public:
    static void Describe(Schema<IdolYarrelBehaviour>& schema);

    void Init(GameBlock& block, bool isSkipBuild) override;

    GameBuilderIdolYarrelSettings* idolYarrelSettings = nullptr;

private:
    void OnDestroy() override;
    void BlessStarted();
    void BlessEnded();

    GameBlock* block = nullptr;
};
