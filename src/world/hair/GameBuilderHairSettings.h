#pragma once

#include "GameBuilder/database/GameBuilderDatabaseEntry.h"
#include "engine/base/Event.h"

class GameHair;

// What all products share, and the news of every product at one place.
class GameBuilderHairSettings final : public GameBuilderDatabaseEntry {
public:
    static void Describe(Schema<GameBuilderHairSettings>& schema);

    // Listens to every product, once however often it is called.
    void Init();

    Event<GameHair&> OnHairUpgraded;
    Event<GameHair&> OnHairProduced;
    Event<GameHair&> OnHairSold;

private:
    void HairUpgraded(GameHair& hair) { OnHairUpgraded.Raise(hair); }
    void HairProduced(GameHair& hair) { OnHairProduced.Raise(hair); }
    void HairSold(GameHair& hair) { OnHairSold.Raise(hair); }
};
