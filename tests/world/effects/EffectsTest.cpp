/*
 * Checks that effects are reused through their pools and that a dissolve passes its values on to a
 * material. Each pool test plays an effect, waits until it has ended, and then asks for another,
 * comparing addresses or counts to show that the old copy came back. Content is added before Boot,
 * and objects are spawned after it. The dissolve test instead changes a field and reads the shared
 * material one frame later.
 */
#include "GameBuilder/templates/VisualEffectEntry.h"
#include "GameBuilder/templates/VisualEffectTemplate.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "world/WorldFixture.h"
#include "world/effects/Particles.h"
#include "world/effects/UIPoolParticle.h"
#include "world/effects/VisualEffectsManager.h"

namespace {

class EffectsTest : public WorldFixture {
protected:
    EffectsTest() {
        AddContent("Test/puff.json", R"({"name": "Puff"})");
        // The entryName is the name of the objects on the stage and also the key under which the
        // manager parks them, so both FindAll and Parked use "dust".
        AddContent("Test/dust.json", R"({"class": "VisualEffectTemplate", "entryName": "dust",
            "Prefabs": ["Test/puff", "Test/puff"]})");
    }
    // Builds a fresh entry around the shared template, so delay and duration vary per call. The
    // offset lifts the effect by 1: a caster at (5, 0, 0) gives (5, 1, 0).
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
    // The effect's root is placed immediately, but its content stays inactive until the delay of 1
    // s is over.
    EXPECT_FALSE(first->Children().front()->IsActiveSelf());
    Wait(1.05f);
    EXPECT_TRUE(first->Children().front()->IsActiveSelf());
    Wait(4.9f);
    // Delay and duration add up to 1 + 5 = 6 s. The waits so far make 5.95 s, so both effects are
    // still out; 0.1 s later both are parked.
    EXPECT_EQ(effects.Parked("dust"), 0u);
    Wait(0.1f);
    EXPECT_EQ(effects.Parked("dust"), 2u);

    // One of the two parked effects is taken, so one remains parked and the stage still holds two
    // in all.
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
    // The reference stays valid after playback because the pool switches the object off and keeps
    // it instead of destroying it.
    Object& first = *particles.Pop().instance;
    first.Require<ParticleCallback>().stoppedEvent.Subscribe(&recorder, [&stopped] { ++stopped; });
    EXPECT_EQ(first.Position(), Vec3(2, 3, 0));
    // Emission of 0.2 s and a particle lifetime of 0.3 s end after about 0.5 s, so one second
    // leaves ample room.
    Wait(1);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(particles.Idle(), 1u);
    // Pop without an argument used the pool's own position (2, 3); with one, the reused copy must
    // move to the given point.
    EXPECT_EQ(particles.Pop(Vec3(5, 0, 0)).instance.Get(), &first);
    EXPECT_EQ(first.Position(), Vec3(5, 0, 0));
}

TEST_F(EffectsTest, CanvasParticlesPlayAtTheirPointAndGoBackToTheirPoolWhenDone) {
    AddContent("Test/burst.json", R"({"name": "Burst", "layer": "UI", "size": [10, 10],
        "CanvasParticles": {"sprites": ["Art/Effects/sparkle"], "burst": 3, "duration": 0, "lifetime": 0.3}, "UIParticleCallback": {}})");
    Boot(false);
    Object& canvas = Spawn(R"({"name": "Canvas", "layer": "UI", "Canvas": {}, "children": [
        {"name": "Sparkles", "UIPoolParticle": {"prefab": "Test/burst"}}]})");
    UIPoolParticle& pool = canvas.Find("Sparkles")->Require<UIPoolParticle>();
    UIObjectParticle& first = pool.Pop(Vec2(40, 30));
    // The first copy is still playing, so the pool has to make a second one rather than restart
    // it.
    UIObjectParticle& second = pool.Pop();
    ASSERT_NE(&first, &second) << "two at once are two copies";
    // The conversion to Vec2 drops z, which is not part of this check.
    EXPECT_EQ(Vec2(first.instance->Position()), Vec2(40, 30));
    EXPECT_TRUE(first.instance->Require<CanvasParticles>().IsPlaying());
    Wait(1);
    EXPECT_TRUE(first.inPool && second.inPool) << "both went back once played";
    EXPECT_FALSE(first.instance->IsActiveSelf());
    EXPECT_EQ(&pool.Pop(Vec2(5, 5)), &first) << "the earliest copy is used again";
    // Two records after three pops: the last call reused a copy and added none.
    EXPECT_EQ(pool.Records().size(), 2u);
}

TEST_F(EffectsTest, ASplitDissolveFeedsItsSharedMaterialWhenItsValuesChange) {
    AddContent("Test/split.json", R"({"class": "Material"})");
    Boot(false);
    Object& sprite = Spawn(R"({"SpriteRenderer": {}, "SplitDissolveBehaviour": {"material": "Test/split",
        "splitValue": 0.25, "type": "Noise", "direction": "Vertical", "noiseTiling": [2, 3]}})");
    Frames(1);
    const Material& material = Assets::Get<Material>("Test/split");
    // Comparing addresses shows that the renderer uses the asset itself and not a copy, so a value
    // written to it reaches whatever else shares that material.
    EXPECT_EQ(sprite.Get<SpriteRenderer>()->material, &material);
    EXPECT_FLOAT_EQ(material.GetFloat("_SplitValue"), 0.25f);
    // The type and the direction each become one keyword, Noise giving _SPLITTYPE_NOISE. The
    // matcher also fails on extra keywords, such as one left from another type.
    EXPECT_THAT(material.Keywords(), testing::UnorderedElementsAre("_SPLITTYPE_NOISE", "_POSITIONDIRECTION_VERTICAL"));
    // Nothing is called after the field is written; the behaviour notices the change by itself
    // during the next frame.
    sprite.Require<SplitDissolveBehaviour>().splitValue = 0.75f;
    Frames(1);
    EXPECT_FLOAT_EQ(material.GetFloat("_SplitValue"), 0.75f);
}

}  // namespace
