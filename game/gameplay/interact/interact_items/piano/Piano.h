// The piano: the player sits at its seat and plays one song drawn from `songs` while the
// background music pauses and music notes rise; the hub hears OnPlayPiano (true, then false).
// The song ends the session, and so does her first move. Either way the move no longer gets her
// up afterwards: a finished session is not left a second time.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/InteractInterface.h"
#include "game/gameplay/interact/interact_items/SeatVisit.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game {

class BgmAudioHelper;
class Player;

class Piano : public engine::Behaviour, public IInteractable {
public:
    engine::Ref<engine::Transform> seatPoint;
    std::vector<engine::Ref<BgmAudioHelper>> songs;
    engine::Ref<engine::ParticleSystem> fxMusicNotes;
    engine::Ref<engine::Outline> highlight;
    engine::AssetRef<QuestStepConfig> playASongStepConfig;

    // On her way to the seat.
    bool IsMoving() const { return _visit.InUse() && !_visit.IsSeated(); }
    bool IsPlaying() const { return _isPlaying; }
    // The song of the session under way, or of the last one.
    BgmAudioHelper* Song() const { return _song.get(); }

    // Seated: the camera to the piano's view, turning and jumping off, the notes, the quest
    // step, OnPlayPiano(true), then the song. With no song to play she gets up at once.
    void StartPlay();
    // Her move while seated: the song stops and she gets up.
    void CancelPlay();
    // Gets her up: songs stopped, the background music back, hands, camera, turning and
    // jumping back, notes stopped, the action ended, OnPlayPiano(false).
    void Leave();

    // IInteractable: nothing carried, not on her way, not playing.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted) override;
    engine::GameObject* Context() override { return gameObject(); }

    void Reflect(engine::Fields& f) override;

private:
    void OnSeated();
    engine::Routine Play();
    // A song of the list drawn uniformly; null when there is none to play.
    BgmAudioHelper* DrawSong() const;
    game::Player* SessionPlayer() const { return _player.get(); }

    SeatVisit _visit;
    engine::Ref<game::Player> _player;
    InteractData* _interactData = nullptr;  // assets live as long as the world
    bool _isPlaying = false;
    engine::RoutineHandle _playCoroutine;
    engine::Ref<BgmAudioHelper> _song;
};

}  // namespace game
