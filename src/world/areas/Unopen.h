#pragma once

#include <string>

#include "GameBuilder/templates/VisualEffectEntry.h"
#include "core/touch/EventTriggerBehaviour.h"
#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

class GameBlock;
class GameBuilderCameraSettings;
class GameOpenArea;
class Sprite;
class SpriteRenderer;
class Template;
class WorldText;
class UnopenLock;
class UnopenTouch;

// Base of what covers a closed district.
class UnopenObject : public Component {
public:
    virtual void Init(GameOpenArea& openArea) = 0;
    // The district may be cleared now: above the tap target.
    virtual void Ready(SortingLayer sortingLayer, int sortingOrder) = 0;
    virtual void Hide() = 0;
};

// The cover of a closed district: its clouds, its lock sign, and the tap that blows the clouds away.
class UnopenArea final : public Component {
public:
    static void Describe(Schema<UnopenArea>& schema);

    void Init(GameOpenArea& openArea);
    void Ready();
    void Hide();
    bool Hided() const { return hided; }
    UnopenLock* Lock() const { return unopenLock; }
    GameOpenArea* OpenArea() const { return openArea; }
    UnopenTouch* Touch() const { return unopenTouch; }

    VisualEffectEntry hideVisualEffect;
    Template* unopenLockPrefab = nullptr;
    Template* unopenTouchPrefab = nullptr;
    SortingLayer unopenTouchSortingLayer;
    int unopenTouchSortingOrder = 0;

private:
    void UnopenTouchClicked();

    bool hided = false;
    GameOpenArea* openArea = nullptr;
    Handle<UnopenTouch> unopenTouch;
    Handle<UnopenLock> unopenLock;
};

// The sign over a closed district: the block still needed, then, once it stands, the call to open.
class UnopenLock final : public EventTriggerBehaviour {
public:
    static void Describe(Schema<UnopenLock>& schema);

    void Init(GameOpenArea& openArea);
    void Setting();
    void Click() override;
    bool IsReady() const { return isReady; }
    GameOpenArea* OpenArea() const { return openArea; }

    Handle<SpriteRenderer> bg;
    Handle<SpriteRenderer> icon;
    Handle<WorldText> lockText;
    Handle<WorldText> unlockText;
    // The colour of the district's name over the call to open it, in the form of a text's colour tag.
    std::string nameColor = "#FFD300";
    Sprite* lockIcon = nullptr;
    Sprite* unlockIcon = nullptr;
    GameBuilderCameraSettings* cameraSettings = nullptr;
    Event<int> OnLock;  // With the district's ID.
    Event<int> OnUnlock;
    Event<> onOpen;  // A tap on the sign that opens the district.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BlockBuilded(GameBlock& block, bool isSkipBuild);
    Routine IUnlock();

    bool isReady = false;
    GameOpenArea* openArea = nullptr;
};

// The tap that clears a district: any release, once it has been there a moment.
class UnopenTouch final : public Component {
public:
    static void Describe(Schema<UnopenTouch>& schema);

    Event<> OnUnopenTouchClicked;
    Handle<SpriteRenderer> backgroundSprite;
    Handle<Object> effectObject;
    float clickDelay = 2;
    float destroyDelay = 2;

    bool Clickable() const { return clickable; }

private:
    void OnStart() override;
    void Update() override;
    Routine IClickDelay();
    Routine IDestroy();

    bool clickable = false;
    bool clicked = false;
};

// A cloud over a closed district: it drifts to and fro, and is blown away.
class UnopenCloud final : public UnopenObject {
public:
    static void Describe(Schema<UnopenCloud>& schema);

    void Init(GameOpenArea& openArea) override;
    void Ready(SortingLayer sortingLayer, int sortingOrder) override;
    void Hide() override;

    Handle<SpriteRenderer> spriteRenderer;
    float moveMin = 1;
    float moveMax = 2;
    float duration = 5;
    Vec2 hideDirection;
    float hideSpeed = 3;
    float hideScale = 8;
    float hideDelay = 0;
    float hideDuration = 1;
    bool useFade = false;
    Color initColor{1, 1, 1, 0.9f};
    Color readyColor{1, 1, 1, 1};
    Vec3 shadowScale{1, 0.5f, 1};
    Vec3 shadowPosition{0, -4, 0};
    Color shadowColor{0, 0, 0, 40 / 255.0f};

private:
    Handle<SpriteRenderer> shadowSpriteRenderer;
};
