/*
 * Runs a burst and a loop of particles through timed waits and judges them by drawn pixels,
 * particle counts and the report of their end.
 */
#include "engine/render/ParticleSystem.h"

#include "support/DrawingTest.h"

using ParticleSystemTest = DrawingTest;

TEST_F(ParticleSystemTest, ABurstFliesReportsItsEndOnceAndPlaysAgainWhenWoken) {
    AddCamera();
    auto& burst = Spawn(R"({"ParticleSystem": {"sprites": ["Test/white"], "colors": ["#00ff00"], "scale": 0.2,
        "burst": 5, "duration": 0, "direction": 90, "speed": 1, "lifetime": 1}})")
                      .Require<ParticleSystem>();
    int stops = 0;
    burst.OnStopped.Subscribe(&burst, [&] {
        ++stops;
        burst.Owner().SetActive(false);
    });
    Wait(0.5f);
    Draw();
    // Half a second at speed 1 in direction 90 puts the burst at y = 0.5, so the origin is already
    // empty.
    EXPECT_THAT(ColorAt(0, 0.5f), IsAbout(0x00ff00));
    EXPECT_THAT(ColorAt(0, 0), IsAbout(0));
    EXPECT_EQ(stops, 0);
    Wait(1);
    EXPECT_EQ(stops, 1);

    burst.Owner().SetActive(true);
    Frames();
    EXPECT_EQ(burst.ParticleCount(), 5u);
    burst.Owner().SetActive(false);
    // Deactivated before its particles ran out, the burst reports no second stop.
    Wait(2);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateAndLeavesATrailInWorldSpace) {
    AddCamera();
    auto& smoke = Spawn(R"({"ParticleSystem": {"sprites": ["Test/white"], "loop": true, "duration": 0.25, "rate": 10,
        "lifetime": 2, "worldSpace": true}})")
                      .Require<ParticleSystem>();
    Wait(3);
    // 10 a second living 2 seconds each gives 20 alive at a time.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    smoke.Owner().SetPosition(Vec2(50, 0));
    Wait(0.5f);
    Draw();
    EXPECT_THAT(ColorAt(0, 0), IsAbout(0xffffff));

    smoke.Stop();
    // The last particles live 2 seconds, so the system still plays after 1 and has ended after
    // 2.1.
    Wait(1);
    EXPECT_TRUE(smoke.IsPlaying());
    Wait(1.1f);
    EXPECT_FALSE(smoke.IsPlaying());
}
