// The piano built in code on the seats' walking player: a song from sitting down to its end,
// a session cut short by her move, the moves after a finished session, the uses it refuses and
// a piano without songs.
#include "game/gameplay/interact/interact_items/piano/Piano.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/utils/BgmAudioHelper.h"
#include "tests/game/gameplay/interact/SeatTestSupport.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using seat_testing::kGlide;
using seat_testing::SeatFixture;

// Both tunes last one second, so the waits built on kTuneLength hold whichever of them the piano
// picks.
constexpr const char* kTunes = R"({"assets": [
    {"id": "TuneA", "type": "AudioClip", "tones": [{"frequency": 440, "duration": 1.0}]},
    {"id": "TuneB", "type": "AudioClip", "tones": [{"frequency": 523, "duration": 1.0}]}]})";
constexpr float kTuneLength = 1.0f;

// The tests share one piano and the list of playing announcements. They compare the whole list, so
// an extra or missing announcement fails them as surely as a wrong one.
class PianoTest : public SeatFixture {
protected:
    // The tunes are registered before the piano is built, because MakePiano loads its clips from
    // that file. Music is started last so that each test begins with it playing and can tell
    // whether a session silences it and brings it back.
    void SetUp() override {
        SeatFixture::SetUp();
        world.content().AddFile("audio/Tunes.json", kTunes);
        piano = MakePiano();
        hub->OnPlayPiano.Add(this, [this](bool playing) { heard.push_back(playing); });
        // Background music under way.
        AudioAssistant::Instance()->music->SetClip(
            engine::Assets::Load<engine::AudioClip>("audio/Test.json#SongA"));
        AudioAssistant::Instance()->music->Play();
        Frame();
    }

    // The object stays inactive until its parts and fields are set, so the piano first becomes
    // active fully wired. The seat is at z 1.5 and the piano at z 2.4, which puts her 0.9 in front
    // of it.
    Piano* MakePiano() {
        GameObject* go = GameObject::Create("Piano");
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, 2.4f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* made = go->AddComponent<Piano>();
        made->highlight = outline;
        made->seatPoint = SeatPoint("PianoSeat", {0, 0, 1.5f});
        // Each song is a child with its own audio source and helper, so songs can be started,
        // stopped and counted separately.
        for (const char* id : {"TuneA", "TuneB"}) {
            GameObject* song = GameObject::Create(id, go);
            auto* source = song->AddComponent<engine::AudioSource>();
            // Without this a source could start by itself, and SongsPlaying would count a song the
            // piano never chose.
            source->SetPlayOnAwake(false);
            source->SetClip(
                engine::Assets::Load<engine::AudioClip>(std::string("audio/Tunes.json#") + id));
            made->songs.emplace_back(song->AddComponent<BgmAudioHelper>());
        }
        GameObject* notes = GameObject::Create("Notes", go);
        made->fxMusicNotes = notes->AddComponent<engine::ParticleSystem>();
        made->fxMusicNotes->playOnAwake = false;
        made->playASongStepConfig = Step("sitting");
        go->SetActive(true);
        return made;
    }

    // Needs a free piano and a player with empty hands. Interact only starts her glide, so the
    // piano reports moving at first and playing once kGlide has passed. The ASSERTs leave this
    // helper only, so a test continues after a failure here.
    void SitDown() {
        ASSERT_TRUE(piano->CanInteract(data));
        piano->Interact(data);
        ASSERT_TRUE(piano->IsMoving());
        world.Advance(kGlide);
        ASSERT_TRUE(piano->IsPlaying());
    }

    // Returns a count rather than a yes or no, so that a test expecting 1 also fails when both
    // tunes sound together.
    int SongsPlaying() const {
        int playing = 0;
        for (const auto& song : piano->songs)
            playing += song->IsPlaying() ? 1 : 0;
        return playing;
    }
    bool MusicPlaying() const { return AudioAssistant::Instance()->music->isPlaying(); }
    bool NotesPlaying() const { return piano->fxMusicNotes->isPlaying(); }

    Piano* piano = nullptr;
    std::vector<bool> heard;
};

TEST_F(PianoTest, SheSitsPlaysOneSongAndGetsUpWhenItEnds) {
    SitDown();
    EXPECT_FALSE(piano->IsMoving());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::PianoSeat);
    EXPECT_FALSE(movement->CanRotate());
    EXPECT_FALSE(movement->CanJump());
    EXPECT_TRUE(NotesPlaying());
    EXPECT_TRUE(Step("sitting")->IsDone());
    EXPECT_EQ(heard, std::vector<bool>{true});
    // Exactly one of the two songs sounds, and the background music gives way to it.
    EXPECT_EQ(SongsPlaying(), 1);
    EXPECT_FALSE(MusicPlaying());

    // Advances 1.2 s for a 1 s tune, enough to pass its end. Everything the session changed must
    // then be back: camera, turning, jumping, notes and music.
    world.Advance(kTuneLength + 0.2f);
    EXPECT_FALSE(piano->IsPlaying());
    EXPECT_EQ(SongsPlaying(), 0);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
    EXPECT_TRUE(movement->CanRotate());
    EXPECT_TRUE(movement->CanJump());
    EXPECT_FALSE(NotesPlaying());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(piano->CanInteract(data));
}

TEST_F(PianoTest, AMoveAfterTheSongEndedDoesNotLeaveTheSessionAgain) {
    SitDown();
    world.Advance(kTuneLength + 0.2f);
    ASSERT_EQ(heard, (std::vector<bool>{true, false}));
    int actionEnds = 0;
    // Attached only after the session has ended, so the counter sees nothing but what the two
    // walks below cause.
    animation->onEndAction.Add(this, [&actionEnds] { ++actionEnds; });
    Walk();
    Walk();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(actionEnds, 0);
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(PianoTest, HerMoveStopsTheSongAtOnceAndBringsTheMusicBack) {
    SitDown();
    ASSERT_EQ(SongsPlaying(), 1);
    // No time is advanced between her move and the checks, so the song must stop with the move
    // itself and not when the tune runs out.
    Walk();
    EXPECT_FALSE(piano->IsPlaying());
    EXPECT_EQ(SongsPlaying(), 0);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FALSE(NotesPlaying());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The song's own end, later, changes nothing more.
    world.Advance(kTuneLength + 0.2f);
    Walk();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // And she can sit down again.
    SitDown();
    // The list carries on from the first session, so a single further true shows that the second
    // one was announced once.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

TEST_F(PianoTest, ItRefusesWhileSheWalksToItPlaysOrCarriesSomething) {
    // Called directly instead of through SitDown, because the refusal has to be checked while she
    // is still gliding to the seat.
    piano->Interact(data);
    EXPECT_FALSE(piano->CanInteract(data));
    piano->Interact(data);  // a second use on her way changes nothing
    world.Advance(kGlide);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(piano->CanInteract(data));
    // Walking ends the session first, so the refusal at the end of the test can only come from the
    // item in her hand.
    Walk();

    auto* apple = MakeItem("Apple", {0.4f, 0.1f, 0.8f});
    apple->Interact(data);
    // Using the apple does not by itself finish the pick here; this call completes it, and the
    // next line confirms that she carries it.
    interact->TryPickCurrentCarryingItem();
    ASSERT_EQ(data->CarryingItem(), apple);
    EXPECT_FALSE(piano->CanInteract(data));
}

// She still glides to the seat, but the session must end without counting as played: the step
// stays open, the music keeps playing and she gets her camera and turning back. The announcement
// list may be empty or hold false, but not true.
TEST_F(PianoTest, APianoWithoutSongsPlaysNothingWithAWarning) {
    piano->songs.clear();
    piano->Interact(data);
    world.Advance(kGlide);
    EXPECT_FALSE(piano->IsPlaying());
    EXPECT_TRUE(engine::Log::RecentContains(engine::LogLevel::Warning, "Piano: no song to play"));
    EXPECT_FALSE(Step("sitting")->IsDone());
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FALSE(NotesPlaying());
    EXPECT_EQ(movement->CurrentCamLocation(), VCamLocation::Default);
    EXPECT_TRUE(movement->CanRotate());
    // Never announced as playing.
    for (bool playing : heard)
        EXPECT_FALSE(playing);
    EXPECT_TRUE(piano->CanInteract(data));
}

}  // namespace
}  // namespace game
