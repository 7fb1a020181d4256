#pragma once

#include "GameBuilder/templates/GameTabType.h"

// A tab of the shop.
class GameShopType final : public GameTabType {};
