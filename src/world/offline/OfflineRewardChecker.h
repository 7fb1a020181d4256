#pragma once

#include <string>

#include "engine/scene/Component.h"

class GameBuilderHairSettings;
class GameBuilderOfflineRewardSettings;
class GameHair;

// Counts the time the game spends closed or in the background. The mark is the moment up to which time has been
// counted; it moves at every count and whenever a product is made, so time spent playing is not paid as time away.
class OfflineRewardChecker final : public Component {
public:
    static constexpr const char* markKey = "OfflineRewardCheckTime";

    static void Describe(Schema<OfflineRewardChecker>& schema);

    // Follows the products made, and counts at once.
    void Init();
    // Adds the time since the mark, and marks now.
    void CheckOfflineTime();

    const std::string& Checker() const { return checker; }

private:
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void HairProduced(GameHair& hair);
    void Mark();

    GameBuilderOfflineRewardSettings* offlineRewardSettings = nullptr;
    GameBuilderHairSettings* hairSettings = nullptr;
    std::string checker;  // The mark as a date, to look at.
};
