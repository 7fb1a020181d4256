#pragma once

#include <memory>

#include "GameBuilder/templates/RedDotType.h"
#include "engine/scene/Component.h"

class Image;

// Watches some of the game's definitions and says whether their red dot shows. It keeps no state of its own.
class IRedDotObserver {
public:
    virtual ~IRedDotObserver() = default;

    // Collects what to watch, subscribes and sets the dot.
    virtual void Init(RedDotType type, Image& image) = 0;
    // Removes exactly what Init subscribed.
    virtual void Clear() = 0;
};

// A dot on a button or a tab that shows when something can be done there now. It works its state out when it is set
// up, each time it is enabled again, and whenever a watched event fires.
class RedDotBehaviour final : public Component {
public:
    static void Describe(Schema<RedDotBehaviour>& schema);
    ~RedDotBehaviour() override;

    // Also for a tab, which gives the kind of its type entry.
    void Init(RedDotType newType);
    RedDotType Type() const { return type; }
    bool IsShown() const;

    // The observer of the first group of flags that the kind has any of, or none.
    static std::unique_ptr<IRedDotObserver> CreateObserver(RedDotType type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    RedDotType type = RedDotType::None;
    Handle<Image> image;
    std::unique_ptr<IRedDotObserver> observer;
    bool started = false;
    bool waitingForBoot = false;
};
