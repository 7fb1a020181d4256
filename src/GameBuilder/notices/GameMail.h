#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"

// A row of the mail list.
class GameMail final : public GameBuilderDatabaseEntry {};
