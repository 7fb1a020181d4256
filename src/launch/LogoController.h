#pragma once

#include "engine/scene/Component.h"

// Every start and restart passes here, so that the intro boots from scratch.
class LogoController final : public Component {
    void OnStart() override;
};
