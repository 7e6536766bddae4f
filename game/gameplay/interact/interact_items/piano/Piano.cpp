/*
 * Runs one sitting at the piano from the walk to the seat until the player is up again. Interact
 * starts the seat visit, whose callbacks lead to OnSeated and StartPlay, or to CancelPlay when she
 * moves. StartPlay sets up the session and starts the Play routine, which waits for the song to
 * finish. The song's end, her move and a missing song all go through Leave, which undoes what the
 * session changed.
 */
#include "game/gameplay/interact/interact_items/piano/Piano.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/gameplay/animation/PlayerAnimation.h"
#include "game/gameplay/interact/InteractData.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerModelController.h"
#include "game/gameplay/player/movement/PlayerMovement.h"
#include "game/quests/quests_config/QuestStepConfig.h"
#include "game/utils/AudioAssistant.h"
#include "game/utils/BgmAudioHelper.h"

namespace game {

namespace {

void RaisePlayPiano(bool playing) {
    if (EventGlobalManager::HasInstance())
        EventGlobalManager::Instance()->OnPlayPiano.Invoke(playing);
}

}  // namespace

// ---- Use ----

bool Piano::CanInteract(InteractData* interactData) {
    // Null data passes this test and counts as empty hands.
    if (interactData && interactData->CarryingItem()) return false;
    return !IsMoving() && !_isPlaying;
}

void Piano::Interact(InteractData* interactData) {
    // Checked again here because Interact is also registered as an operation and can be called
    // without CanInteract.
    if (IsMoving() || _isPlaying) return;
    game::Player* player = InteractData::PlayerOrScenePlayer(interactData);
    PlayerMovement* movement = player ? player->Movement() : nullptr;
    if (!movement) {
        engine::Log::Warning("Piano: no player to sit");
        return;
    }
    _interactData = interactData;
    _player = player;
    _visit.Begin(
        this, movement, seatPoint.get(), VCamLocation::PianoSeat, [this] { OnSeated(); },
        [this] { CancelPlay(); });
}

void Piano::Highlight(bool highlighted) {
    if (highlight) highlight->SetEnabled(highlighted);
}

void Piano::OnSeated() {
    if (game::Player* player = SessionPlayer(); player && player->ModelController())
        player->ModelController()->BlendHandPiano();
    StartPlay();
}

// ---- Playing ----

BgmAudioHelper* Piano::DrawSong() const {
    if (songs.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: three songs give 0, 1 or 2. An empty
    // entry in the list comes back as null, which StartPlay treats like an empty list.
    return songs[engine::Random::Range(0, static_cast<int>(songs.size()))].get();
}

void Piano::StartPlay() {
    BgmAudioHelper* song = DrawSong();
    if (!song) {
        // Sitting at a piano that has nothing to play would hold her there for good.
        engine::Log::Warning("Piano: no song to play");
        Leave();
        return;
    }
    _song = song;
    _isPlaying = true;
    PlayerMovement* movement = _visit.Movement();
    if (movement) {
        // Turning and jumping are taken away here and given back in Leave; a capability added to
        // one place needs its counterpart in the other.
        movement->SetRotateCapability(false);
        movement->ChangeCamLocation(VCamLocation::PianoSeat, SeatVisit::kMoveTime);
        movement->SetJumpCapability(false);
    }
    if (fxMusicNotes) fxMusicNotes->Play();
    if (playASongStepConfig) playASongStepConfig->Done();
    RaisePlayPiano(true);
    // Last: the session is set up before the song can end it.
    _playCoroutine = StartRoutine(Play());
}

engine::Routine Piano::Play() {
    // Paired with PlayAgain in Leave, so the background music stays silent for the whole song.
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->Pause();
    if (BgmAudioHelper* song = _song.get()) song->Play();
    if (game::Player* player = SessionPlayer(); player && player->Animation())
        player->Animation()->PlayPiano();
    // The frame passes before the first check, which gives the song time to start before IsPlaying
    // is asked. A song object destroyed midway also ends the loop.
    do {
        co_await engine::NextFrame{};
    } while (_song && _song->IsPlaying());
    // The handle is dropped before Leave, which would otherwise stop the very routine that is
    // calling it.
    _playCoroutine = {};
    Leave();
}

// The routine is stopped first, so its wait loop cannot see the silenced song later and call Leave
// a second time.
void Piano::CancelPlay() {
    if (_playCoroutine) {
        StopRoutine(_playCoroutine);
        _playCoroutine = {};
    }
    Leave();
}

void Piano::Leave() {
    // The move that would have got her up belongs to this session only.
    _visit.End();
    _isPlaying = false;
    if (_playCoroutine) {
        StopRoutine(_playCoroutine);
        _playCoroutine = {};
    }
    // Stops the whole list, not just the drawn song, and skips empty entries.
    for (const auto& song : songs)
        if (song) song->Stop();
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->PlayAgain();
    game::Player* player = SessionPlayer();
    if (player && player->ModelController()) player->ModelController()->BlendHandDefault();
    if (PlayerMovement* movement = _visit.Movement()) {
        movement->ChangeCamLocation(VCamLocation::Default, SeatVisit::kMoveTime);
        movement->SetRotateCapability(true);
        movement->SetJumpCapability(true);
    }
    if (fxMusicNotes) fxMusicNotes->Stop();
    if (player && player->Animation()) player->Animation()->EndAction();
    // Raised even when no song was found, so a listener can hear false without a true before it.
    RaisePlayPiano(false);
}

void Piano::Reflect(engine::Fields& f) {
    f("seatPoint", seatPoint)("songs", songs)("fxMusicNotes", fxMusicNotes)("highlight", highlight)(
        "playASongStepConfig", playASongStepConfig);
}

LUMORA_REGISTER_COMPONENT(Piano);
LUMORA_REGISTER_OPERATION(Piano, Interact);
LUMORA_REGISTER_OPERATION(Piano, Highlight);
LUMORA_REGISTER_OPERATION(Piano, CancelPlay);

}  // namespace game
