#include "GameBuilder/templates/VisualEffectEntry.h"
#include "GameBuilder/templates/VisualEffectTemplate.h"
#include "engine/scene/Stage.h"
#include "world/WorldFixture.h"
#include "world/effects/VisualEffectsManager.h"

namespace {

class EffectsTest : public WorldFixture {
protected:
    EffectsTest() {
        AddContent("Test/puff.json", R"({"name": "Puff"})");
        AddContent("Test/dust.json", R"({"class": "VisualEffectTemplate", "entryName": "dust",
            "Prefabs": ["Test/puff", "Test/puff"]})");
    }
    static VisualEffectEntry Entry(float delay, float duration) {
        VisualEffectEntry entry;
        entry.Template = &Assets::Get<VisualEffectTemplate>("Test/dust");
        entry.Delay = delay;
        entry.Duration = duration;
        entry.PositionOffset = Vec3(0, 1, 0);
        return entry;
    }
};

TEST_F(EffectsTest, EffectsShowAfterTheirDelayAndReturnToTheirPoolAfterTheirTime) {
    Boot(false);
    VisualEffectsManager& effects = *VisualEffectsManager::Instance;
    Object& caster = Spawn(R"({"name": "Caster", "position": [5, 0]})");
    effects.Show(Entry(1, 5), caster);
    effects.Show(Entry(1, 5), caster);
    Object* first = Stage::FindAll("dust").front();
    EXPECT_EQ(Stage::FindAll("dust").size(), 2u);
    EXPECT_EQ(first->Parent(), nullptr) << "it stays where it started";
    EXPECT_EQ(first->Position(), Vec3(5, 1, 0));
    EXPECT_FALSE(first->Children().front()->IsActiveSelf());
    Wait(1.05f);
    EXPECT_TRUE(first->Children().front()->IsActiveSelf());
    Wait(4.9f);
    EXPECT_EQ(effects.Parked("dust"), 0u);
    Wait(0.1f);
    EXPECT_EQ(effects.Parked("dust"), 2u);

    effects.Show(Entry(0, 1), caster);
    EXPECT_EQ(effects.Parked("dust"), 1u) << "a parked effect is used again";
    EXPECT_EQ(Stage::FindAll("dust").size(), 2u);
}

}  // namespace
