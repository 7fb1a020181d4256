#pragma once

#include <map>
#include <queue>
#include <string>

#include "core/singleton/Singleton.h"

class GameCurrency;
class Sprite;
class SpriteRenderer;
class Template;
class WorldText;

// The floating amounts over producing blocks, pooled by template.
class OverlayManager final : public Singleton<OverlayManager> {
public:
    static void Describe(Schema<OverlayManager>& schema);

    Object& Pop(const Template& prefab);
    void Push(Object& overlay);
    // Shows the amount rising from that place, and flies the currency to its counter.
    void Currency(Vec3 position, const GameCurrency& currency, const std::string& amount);

    Template* producePrefab = nullptr;

private:
    void OnStart() override;

    Handle<Object> root;
    std::map<std::string, std::queue<Handle<Object>>, std::less<>> pools;
};

// An amount with its icon that rises and grows, then goes back to its pool.
class OverlayProduce final : public Component {
public:
    static void Describe(Schema<OverlayProduce>& schema);

    void Play();
    void SetIcon(Sprite* icon);
    void SetAmount(const std::string& amount);

    Handle<Object> root;
    Handle<SpriteRenderer> iconSpriteRenderer;
    Handle<WorldText> amountText;
    float move = 0;
    float moveDuration = 0;
    Vec3 scale;
    float scaleDuration = 0;
};
