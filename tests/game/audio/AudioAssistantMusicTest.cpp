/*
 * Drives the music of AudioAssistant frame by frame and checks what its audio source then plays
 * and how loud. PlayMusic() takes a track name, a fade time and a pause, and only begins the
 * change; the fades and the start of the new clip happen in later frames, so the tests step the
 * world before they read the result. Volumes are compared with the configured music level, 0.5
 * here, and a track name is kept apart from the clip it picks: "Garden" plays SongC, "Home" plays
 * SongA or SongB. A second fixture covers a configuration without tracks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/utils/AudioAssistant.h"
#include "tests/game/audio/SoundTestSupport.h"

namespace game {
namespace {

class MusicTest : public sound_testing::SoundFixture {
protected:
    // The configuration is prepared before the assistant is made, so the assistant has its tracks
    // and levels from the start.
    void SetUp() override {
        SoundFixture::SetUp();
        UseConfig();
        assistant = MakeAssistant();
    }
    engine::AudioSource& music() { return *assistant->music; }
    // The music volume after the call and after each of `frames` frames.
    std::vector<float> Volumes(int frames) {
        // The first entry is taken before any frame, so the result holds frames + 1 values and
        // index n is the volume after n frames.
        std::vector<float> out{music().volume()};
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            out.push_back(music().volume());
        }
        return out;
    }
    std::string PlayingClip() { return music().clip() ? music().clip()->name() : ""; }

    AudioAssistant* assistant = nullptr;
};

TEST_F(MusicTest, TheCrossFadeStepsByAFixedAmountOfTheMusicLevelEachFrame) {
    // The old track is started on the source directly, not through PlayMusic(), so it is already
    // at its level with no fade running when the cross-fade begins.
    music().SetClip(ClipOf("SongA"));
    music().Play();
    const float level = assistant->MusicVolume();
    ASSERT_FLOAT_EQ(level, 0.5f);  // volumeBgm alone: there is no game manager

    struct Frame {
        float volume;
        std::string clip;
        bool playing;
    };
    assistant->PlayMusic("Garden", 0.3f, 0);
    // Sample 0 is taken right after the call and sample n after n frames, 41 in all, enough for
    // both fades and the steady level behind them.
    std::vector<Frame> frames{{music().volume(), PlayingClip(), music().isPlaying()}};
    for (int i = 0; i < 40; ++i) {
        world.StepFrames(1);
        frames.push_back({music().volume(), PlayingClip(), music().isPlaying()});
    }

    // The factor is the counter in seconds: the old track drops at once to 0.3 of the level,
    // then falls by 0.02 of it a frame to silence (about 15 frames)...
    std::size_t i = 0;
    // In numbers, the volume falls from 0.5 to 0.15 at once and then by 0.01 a frame, which takes
    // 15 steps to reach silence.
    EXPECT_FLOAT_EQ(frames[0].volume, 0.3f * level);
    // Stops on the last sample that still has the old clip, so i + 1 is the number of SongA
    // samples. The range of 15 to 16 leaves room for rounding at the end of the fade.
    for (; frames[i + 1].clip == "SongA"; ++i)
        EXPECT_NEAR(frames[i].volume - frames[i + 1].volume, 0.02f * level, 1e-5f) << i;
    EXPECT_NEAR(frames[i].volume, 0, 1e-5f);
    EXPECT_GE(i + 1, 15u);
    EXPECT_LE(i + 1, 16u);
    // ...the new track waits the (zero) pause, starts silent and climbs by the same step to
    // about 0.3 of the level (about 15 frames)...
    for (++i; !frames[i].playing; ++i)
        EXPECT_EQ(frames[i].clip, "SongC");
    const std::size_t rise = i;
    EXPECT_EQ(frames[rise].volume, 0.0f);
    // Stops on the last sample below the full level. The jump from about 0.15 to 0.5 comes after
    // it and so is not held to the size of a step.
    for (; frames[i + 1].volume < level; ++i)
        EXPECT_NEAR(frames[i + 1].volume - frames[i].volume, 0.02f * level, 1e-5f) << i;
    EXPECT_NEAR(frames[i].volume, 0.3f * level, 0.02f * level + 1e-5f);
    EXPECT_GE(i + 1 - rise, 15u);
    EXPECT_LE(i + 1 - rise, 17u);
    // ...then jumps to the full level and stays there.
    for (++i; i < frames.size(); ++i) {
        EXPECT_FLOAT_EQ(frames[i].volume, level) << i;
        EXPECT_EQ(frames[i].clip, "SongC");
        EXPECT_TRUE(frames[i].playing);
    }
    EXPECT_EQ(assistant->currentTrack, "Garden");
    // One play is the test's own start of SongA and the other the new track: the cross-fade starts
    // its clip once.
    ASSERT_EQ(backend().plays().size(), 2u);
    EXPECT_EQ(backend().plays()[1].clip, "SongC");
}

TEST_F(MusicTest, WithNothingPlayingTheTrackStartsAtOnceAndFadesIn) {
    assistant->PlayMusic("Garden", 0.1f, 0);
    EXPECT_EQ(PlayingClip(), "SongC");
    EXPECT_FALSE(music().isPlaying());  // waits for the (zero) pause first
    world.StepFrames(1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), 0.0f);
    // The first entry repeats the silent start and the next is one step up, 0.01. A fade time of
    // 0.1 s ends near 0.05, about five steps, so eight frames are enough to reach the full level.
    const std::vector<float> v = Volumes(8);
    EXPECT_NEAR(v[1], 0.02f * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(v.back(), 0.5f);
}

TEST_F(MusicTest, ThePauseBeforeTheNewTrackCountsGameTime) {
    // Game time adds up to 0.25, then 0.375, then exactly 0.5 s, so the music starts on the third
    // frame. Counted in real time it would have started on the second.
    assistant->PlayMusic("Garden", 0, 0.5f);
    world.StepFrames(1, 0.25f);
    EXPECT_FALSE(music().isPlaying());
    engine::Time::SetTimeScale(0.5f);
    world.StepFrames(1, 0.25f);  // 0.125 s of game time
    EXPECT_FALSE(music().isPlaying());
    world.StepFrames(1, 0.25f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);  // no fade with a zero delay
}

TEST_F(MusicTest, SeveralTracksOfOneNameArePickedAtRandom) {
    std::vector<std::string> heard;
    // If both clips are equally likely, the chance that one is missing after 20 picks is about two
    // in a million.
    for (int i = 0; i < 20; ++i) {
        assistant->PlayMusic("Home", 0, 0);
        // A zero pause still takes a frame before the clip starts, so two frames let each request
        // finish before the next.
        world.StepFrames(2);
        heard.push_back(PlayingClip());
    }
    for (const std::string& clip : heard)
        EXPECT_TRUE(clip == "SongA" || clip == "SongB") << clip;
    EXPECT_NE(std::find(heard.begin(), heard.end(), "SongA"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "SongB"), heard.end());
}

TEST_F(MusicTest, AnUnknownTrackNameChangesNothing) {
    assistant->PlayMusic("Garden", 0, 0);
    world.StepFrames(3);
    const std::size_t plays = backend().plays().size();

    assistant->PlayMusic("Attic", 0.3f, 0);
    assistant->PlayMusic("", 0.3f, 0);
    // Forty frames would be enough for a whole cross-fade, so a fade started by mistake would show
    // in the clip, the volume or the number of plays.
    world.StepFrames(40);
    EXPECT_TRUE(
        engine::Log::RecentContains(engine::LogLevel::Warning, "no music track is named 'Attic'"));
    EXPECT_EQ(assistant->currentTrack, "Garden");
    EXPECT_EQ(PlayingClip(), "SongC");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
    EXPECT_EQ(backend().plays().size(), plays);
}

TEST_F(MusicTest, ANewTrackAskedForDuringAFadeIsTheOneHeard) {
    assistant->PlayMusic("Garden", 0.3f, 0);
    // After five frames the first track is still climbing, so the second request lands in the
    // middle of its fade.
    world.StepFrames(5);
    assistant->PlayMusic("Home", 0.3f, 0);
    world.StepFrames(80);
    EXPECT_EQ(assistant->currentTrack, "Home");
    EXPECT_TRUE(PlayingClip() == "SongA" || PlayingClip() == "SongB") << PlayingClip();
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
}

TEST_F(MusicTest, RandomMusicPlaysATrackOfTheList) {
    assistant->PlayRandomMusic();
    world.StepFrames(40);
    EXPECT_TRUE(assistant->currentTrack == "Home" || assistant->currentTrack == "Garden");
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(MusicTest, PauseResumeAndTheAuthoredFades) {
    assistant->PlayMusic("Garden", 0, 0);
    world.StepFrames(2);
    assistant->Pause();
    EXPECT_FALSE(music().isPlaying());
    const float at = music().time();
    world.StepFrames(5);
    EXPECT_EQ(music().time(), at);
    assistant->PlayAgain();
    EXPECT_TRUE(music().isPlaying());

    // Both fades act within the call, with no frame between: down to a fifth of the level, 0.1,
    // and back to 0.5.
    assistant->FadeOutMusic();
    EXPECT_FLOAT_EQ(music().volume(), 0.1f);
    assistant->FadeInMusic();
    EXPECT_FLOAT_EQ(music().volume(), 0.5f);
}

TEST_F(MusicTest, TheFadeEndsAtTheNormalLevelEvenInClosedMode) {
    AudioAssistant::SetClosedBgm(true);
    assistant->PlayMusic("Garden", 0.1f, 0);
    world.StepFrames(20);
    EXPECT_FLOAT_EQ(music().volume(), config->volumeBgm);
}

// Derives from SoundFixture and not from MusicTest, whose SetUp() would already have made an
// assistant with the usual tracks.
class EmptyListTest : public sound_testing::SoundFixture {};

TEST_F(EmptyListTest, RandomMusicWithNoTracksLogsAndPlaysNothing) {
    UseConfig(R"({"type": "SoundConfig"})");
    AudioAssistant* assistant = MakeAssistant();
    assistant->PlayRandomMusic();
    world.StepFrames(5);
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "no music tracks"));
    EXPECT_TRUE(backend().plays().empty());
    EXPECT_EQ(assistant->currentTrack, "");
}

}  // namespace
}  // namespace game
