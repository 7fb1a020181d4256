#include "GameBuilder/templates/VisualEffectEntry.h"
#include "GameBuilder/templates/VisualEffectTemplate.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "world/WorldFixture.h"
#include "world/effects/Particles.h"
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

namespace {

TEST_F(EffectsTest, APooledParticleGoesBackWhenItHasPlayedAndIsUsedAgain) {
    AddContent("Test/spark.json",
               R"({"ParticleSystem": {"sprites": ["Art/Effects/sparkle"], "burst": 3, "duration": 0.2, "lifetime": 0.3},
        "ParticleCallback": {}})");
    Boot(false);
    Object& pool = Spawn(R"({"name": "Sparks", "position": [2, 3], "PoolParticle": {"prefab": "Test/spark"}})");
    PoolParticle& particles = pool.Require<PoolParticle>();
    int stopped = 0;
    Object& first = particles.Pop();
    first.Require<ParticleCallback>().stoppedEvent.Subscribe(&recorder, [&stopped] { ++stopped; });
    EXPECT_EQ(first.Position(), Vec3(2, 3, 0));
    Wait(1);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(particles.Idle(), 1u);
    EXPECT_EQ(&particles.Pop(Vec3(5, 0, 0)), &first);
    EXPECT_EQ(first.Position(), Vec3(5, 0, 0));
}

TEST_F(EffectsTest, ASplitDissolveFeedsItsSharedMaterialWhenItsValuesChange) {
    AddContent("Test/split.json", R"({"class": "Material"})");
    Boot(false);
    Object& sprite = Spawn(R"({"SpriteRenderer": {}, "SplitDissolveBehaviour": {"material": "Test/split",
        "splitValue": 0.25, "type": "Noise", "direction": "Vertical", "noiseTiling": [2, 3]}})");
    Frames(1);
    const Material& material = Assets::Get<Material>("Test/split");
    EXPECT_EQ(sprite.Get<SpriteRenderer>()->material, &material);
    EXPECT_FLOAT_EQ(material.GetFloat("_SplitValue"), 0.25f);
    EXPECT_THAT(material.Keywords(), testing::UnorderedElementsAre("_SPLITTYPE_NOISE", "_POSITIONDIRECTION_VERTICAL"));
    sprite.Require<SplitDissolveBehaviour>().splitValue = 0.75f;
    Frames(1);
    EXPECT_FLOAT_EQ(material.GetFloat("_SplitValue"), 0.75f);
}

}  // namespace
