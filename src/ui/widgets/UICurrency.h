#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class GameCurrency;
class GameShopType;
class Image;
class Text;

// The counter of one currency on the town's display: its icon and amount, and a tap that opens the shop. It reads
// nothing of the progress before the boot is done (the intro shows the town's display first).
class UICurrency final : public Component {
public:
    static void Describe(Schema<UICurrency>& schema);

    void ClickCurrency();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void SetAmount(const std::string& amount);

    GameCurrency* currency = nullptr;
    Handle<Image> iconImage;
    Handle<Text> amountText;
    Handle<Button> button;
    GameShopType* openShopType = nullptr;
    bool started = false;
    bool waitingForBoot = false;
};
