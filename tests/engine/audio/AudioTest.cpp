/*
 * Exercises playback through one speaker in simulated time, with no audio device for most of the
 * cases. The fixture supplies three clips and a source; each test starts sounds, lets time pass
 * with Wait and then reads the source's state. The last two cases leave the source alone: one
 * plays each shipped clip through the real mixer, the other loads damaged data.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

namespace {

class AudioTest : public EngineTest {
protected:
    AudioClip& tune = Assets::Get<AudioClip>("Audio/Music/teacup-waltz");
    AudioClip& effect = Assets::Get<AudioClip>("Audio/Effects/coin");
    AudioClip& other = Assets::Get<AudioClip>("Audio/Effects/tap");
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, MusicAdvancesWithoutADeviceAndWaitsWhileGloballyPaused) {
    EXPECT_GT(tune.Length(), 60);
    source.clip = &tune;
    source.Play();
    Wait(2);
    Audio::SetPaused(true);
    Wait(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Position(), 2, 0.01);

    Audio::SetPaused(false);
    // The five paused seconds do not count, so this stops 0.1 s before the end, and the next 0.2 s
    // cross it.
    Wait(tune.Length() - 2.1f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapALoopUntilTheSourceIsDisabled) {
    source.clip = &effect;
    source.loop = true;
    source.Play();
    source.PlayOneShot(&effect);
    source.PlayOneShot(&other);
    source.PlayOneShot(nullptr);
    // The looping clip is not listed among the one-shots, and the null request adds nothing.
    EXPECT_EQ(source.OneShots().size(), 2) << "two sounds begun together both play";
    Wait(effect.Length() * 2.5f);
    EXPECT_THAT(source.OneShots(), testing::IsEmpty());
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, CopiesOfOneSoundAreLimitedAndTwoBegunTogetherSoundAsOne) {
    AudioClip& bell = Assets::Get<AudioClip>("Audio/Effects/station-bell");
    // The bells start at 0, 0.15 and 0.3 s and are counted at 0.45 s, so the first must still be
    // ringing then.
    ASSERT_GT(bell.Length(), 0.5f);
    // The result is dropped so that the tally at the end covers this test's requests alone.
    Audio::TakeSounded();
    // A round of production lands fourteen coins in one frame.
    for (int coin = 0; coin < 14; ++coin) source.PlayOneShot(&effect);
    EXPECT_THAT(source.OneShots(), testing::ElementsAre(&effect));
    Wait(0.05f);
    source.PlayOneShot(&effect);
    EXPECT_EQ(source.OneShots().size(), 1) << "too soon after the last to be heard apart";
    Wait(effect.Length());
    source.PlayOneShot(&effect);
    EXPECT_THAT(source.OneShots(), testing::ElementsAre(&effect)) << "the first has ended";

    for (int ring = 0; ring < 3; ++ring) {
        source.PlayOneShot(&bell);
        Wait(0.15f);
    }
    EXPECT_EQ(std::ranges::count(source.OneShots(), &bell), 2) << "no more than two of one sound at once";

    const std::vector<Audio::Sounding> sounded = Audio::TakeSounded();
    // Played: one coin of the fourteen, the coin after the wait, and two bells. Left out: thirteen
    // coins, the one 0.05 s later, and the third bell.
    EXPECT_EQ(std::ranges::count(sounded, false, &Audio::Sounding::left), 4);
    EXPECT_EQ(std::ranges::count(sounded, true, &Audio::Sounding::left), 15);
}

TEST_F(AudioTest, TheMixerPlaysEveryShippedClip) {
    // SDL reads this when its audio starts, so it must be set before the mixer opens. The dummy
    // driver needs no hardware.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Mixer::Open();
    for (const AudioClip* clip : Assets::InFolder<AudioClip>("Audio")) {
        const Mixer::Voice voice = Mixer::Play(*clip, 1, false);
        EXPECT_NE(voice, 0) << clip->Path();
        Mixer::Stop(voice);
    }
    Mixer::Close();
}

TEST_F(AudioTest, AFileThatIsNoSoundIsRefused) {
    const TempFolder folder;
    for (const std::size_t size : {0, 20, 40, 60}) {
        EXPECT_THROW(AudioClip::Load(folder.Write("cut.ogg", effect.Encoded()->substr(0, size))), std::runtime_error);
    }
}

}  // namespace
