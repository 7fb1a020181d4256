/*
 * Lets a car carry a night material of its own and starts it at speed 3 instead of a figure's 2.
 */
#pragma once

#include "GameBuilder/people/GameFigure.h"

class Material;

// A car.
class GameCar final : public GameFigure {
public:
    GameCar() { MoveSpeed = 3; }

    static void Describe(Schema<GameCar>& schema);
    void Check(ContentCheck& check) const override;

    bool UseNightMaterial = false;
    Material* NightMaterial = nullptr;
};
