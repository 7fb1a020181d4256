#pragma once

#include "engine/scene/Component.h"

// Tints everything lit in the world. The light enabled last counts; without one the world is as it was drawn.
class GlobalLight final : public Component {
public:
    static void Describe(Schema<GlobalLight>& schema);

    static Color Current();

    Color color;
    float intensity = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};
