#pragma once

#include "engine/scene/Component.h"
#include "launch/IEssentialListener.h"

// Sets the town up once the game has booted: with the logo and the zoom after the intro, behind a fade otherwise.
class MainController final : public Component, public IEssentialListener {
public:
    void OnEssentialInitalized() override;

private:
    void OnStart() override;
    void SettingWorld(bool showNotice);
};
