/*
 * Plays effects and music through one live component, while the state that outlasts any single
 * component sits in a world system. Effect requests pass through a buffer of recent ids that a
 * clock routine empties, so a repeated id sounds once per window. Music requests resolve a name to
 * a clip and hand it to a fade routine on the live instance. Volumes combine the configuration's
 * levels with the saved settings. Enabling a component claims the instance, starts the clock and
 * subscribes to setting changes; destroying it releases the claim.
 */
#include "game/utils/AudioAssistant.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/data/IGameDataOwner.h"
#include "game/events/core/EventGlobalManager.h"

namespace game {

namespace {

// What the game keeps for the whole run, held by the world so each world starts afresh.
struct AudioAssistantState final : engine::System {
    engine::Ref<AudioAssistant> instance;
    bool closedBgm = false;
    std::vector<TypeSound> mixBuffer;

    // Reserving avoids early reallocations; it is not a limit, and the buffer can still grow past
    // this capacity.
    AudioAssistantState() { mixBuffer.reserve(AudioAssistant::MixBufferCapacity); }
};

// Null without a current world, so callers test the result. During teardown the system is only
// looked up through FindSystem rather than requested through GetSystem.
AudioAssistantState* State() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    if (world->tearingDown()) return world->FindSystem<AudioAssistantState>();
    return &world->GetSystem<AudioAssistantState>();
}

// MixBuffer returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<TypeSound> kNoIds;

// The saved settings, once the game manager has loaded them.
const SettingData* SavedSettings() {
    // Null until the game has initialised, which makes UpdateSoundSetting leave the authored
    // volumes alone instead of applying settings that are not loaded.
    IGameDataOwner* gm = IGameDataOwner::Current();
    return gm && gm->GameInited() ? &gm->Data().setting : nullptr;
}

// Turns NaN, infinite and negative lengths into 0, so a bad pause cannot hold up a track for good.
float Seconds(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

}  // namespace

AudioAssistant* AudioAssistant::Instance() {
    AudioAssistantState* state = State();
    return state ? state->instance.get() : nullptr;
}

bool AudioAssistant::closedBgm() {
    AudioAssistantState* state = State();
    return state && state->closedBgm;
}

void AudioAssistant::SetClosedBgm(bool closed) {
    if (AudioAssistantState* state = State()) state->closedBgm = closed;
}

const std::vector<TypeSound>& AudioAssistant::MixBuffer() {
    AudioAssistantState* state = State();
    return state ? state->mixBuffer : kNoIds;
}

void AudioAssistant::Shot(TypeSound typeSound) {
    if (typeSound == TypeSound::None) return;
    AudioAssistantState* state = State();
    if (!state) return;
    std::vector<TypeSound>& buffer = state->mixBuffer;
    if (std::find(buffer.begin(), buffer.end(), typeSound) != buffer.end()) return;
    // Recorded before the player is looked up, so a request that finds no source or clip still
    // blocks its repeats until the clock clears the buffer.
    buffer.push_back(typeSound);

    AudioAssistant* assistant = state->instance.get();
    if (!assistant || !assistant->sfx || !assistant->_soundCfg) return;
    engine::AudioClip* clip = assistant->_soundCfg->GetAudio(typeSound);
    if (!clip) return;
    assistant->sfx->PlayOneShot(clip);
}

float AudioAssistant::MusicVolume() const {
    const float volumeBgm = _soundCfg ? _soundCfg->volumeBgm : SoundConfig::kDefaultVolumeBgm;
    IGameDataOwner* gm = IGameDataOwner::Current();
    if (!gm) return volumeBgm;
    return gm->Data().setting.musicVolume * volumeBgm;
}

void AudioAssistant::UpdateSoundSetting() {
    const SettingData* settings = SavedSettings();
    if (!settings || !_soundCfg) return;
    if (sfx) sfx->SetVolume(_soundCfg->volumeSfx * settings->soundVolume);
    // The closed mode only swaps the base level; the saved music volume scales whichever level is
    // chosen.
    const float level = closedBgm() ? _soundCfg->volumeBgmClosed : _soundCfg->volumeBgm;
    if (music) music->SetVolume(level * settings->musicVolume);
}

void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    if (trackName.empty()) return;
    if (!_soundCfg) {
        engine::Log::Warning("AudioAssistant: no sound configuration; cannot play '" + trackName +
                             "'");
        return;
    }
    // Several entries may share a name, so all matches are gathered before one is drawn.
    std::vector<const Bgm*> tracks;
    for (const Bgm& bgm : _soundCfg->listBgm)
        if (bgm.name == trackName) tracks.push_back(&bgm);
    if (tracks.empty()) {
        engine::Log::Warning("AudioAssistant: no music track is named '" + trackName +
                             "'; the music goes on unchanged");
        return;
    }
    // Set before the clip is checked: a known name whose entry has no clip still becomes the
    // current track, while an unknown name leaves it as it was.
    currentTrack = trackName;
    // The index must stay below the size, so this relies on Range excluding its upper bound.
    const Bgm* chosen = tracks[std::size_t(engine::Random::Range(0, int(tracks.size())))];
    if (!chosen->track) {
        engine::Log::Warning("AudioAssistant: music track '" + trackName + "' has no clip");
        return;
    }
    // The fade runs on the registered instance, whichever component received the call, so there is
    // one fade handle to replace.
    AudioAssistant* instance = Instance();
    if (!instance) return;
    // A new cross-fade replaces one still running, so the last track asked for is the one heard.
    if (instance->_fade) instance->StopRoutine(instance->_fade);
    instance->_fade =
        instance->StartRoutine(instance->FadeMusic(chosen->track, delay, delayStartFadeOut));
}

void AudioAssistant::PlayRandomMusic() {
    if (!_soundCfg || _soundCfg->listBgm.empty()) {
        engine::Log::Warning("AudioAssistant: no music tracks to choose from");
        return;
    }
    const std::vector<Bgm>& tracks = _soundCfg->listBgm;
    const Bgm& bgm = tracks[std::size_t(engine::Random::Range(0, int(tracks.size())))];
    // Passing the name on means a second draw among entries that share it: with A, A and B, name A
    // comes up two times in three, then either A entry may play.
    PlayMusic(bgm.name, 0.3f, 0);
}

// Fades the old clip down, swaps clips, waits, then fades the new one up. With a delay of 0.3 the
// factor falls from 0.3 in steps of 0.02, about 15 frames, and later climbs from 0 to just under
// 0.3 before the final line sets the full level. A delay of 0 skips both loops.
engine::Routine AudioAssistant::FadeMusic(engine::AssetRef<engine::AudioClip> clip, float delay,
                                          float delayStartFadeOut) {
    // The volume factor is the counter in seconds, stepped by a fixed amount a frame.
    float counter = delay;
    // Without a current clip there is nothing to fade down, so the new one is set at once.
    if (music && music->clip()) {
        while (counter > 0) {
            // The source is tested again on each pass because it may have gone during a wait.
            // MusicVolume is also read afresh, so a setting changed in mid-fade takes effect on
            // the next frame.
            if (music) music->SetVolume(counter * MusicVolume());
            counter -= TimeUnScaleDentaTime;
            co_await engine::NextFrame{};
        }
    }
    if (!music) {
        engine::Log::Warning("AudioAssistant: no music source; the track is not played");
        co_return;
    }
    music->SetClip(clip);
    co_await engine::WaitForSeconds{Seconds(delayStartFadeOut)};
    counter = 0;
    // A source that is already playing is not restarted.
    if (music && !music->isPlaying()) music->Play();
    while (counter < delay) {
        if (music) music->SetVolume(counter * MusicVolume());
        counter += TimeUnScaleDentaTime;
        co_await engine::NextFrame{};
    }
    if (music) music->SetVolume(MusicVolume());
}

void AudioAssistant::Pause() {
    if (music) music->Pause();
}

void AudioAssistant::PlayAgain() {
    if (music) music->UnPause();
}

void AudioAssistant::FadeOutMusic() {
    if (music) music->SetVolume(0.1f);
}

void AudioAssistant::FadeInMusic() {
    if (music) music->SetVolume(MusicVolume());
}

engine::Routine AudioAssistant::MixBufferClock() {
    float counter = 0;
    for (;;) {
        // The counter reads 0, 0.02, 0.04, then 0.06, which passes 0.05 and clears. It restarts
        // from 0 and is stepped in the same pass, so the next clear comes three frames later.
        if (counter >= MixBufferClearDelay) {
            if (AudioAssistantState* state = State()) state->mixBuffer.clear();
            counter = 0;
        }
        counter += TimeUnScaleDentaTime;
        co_await engine::NextFrame{};
    }
}

void AudioAssistant::OnEnable() {
    AudioAssistantState* state = State();
    if (!state) return;
    if (!state->instance) {
        state->instance = this;
    } else if (state->instance.get() != this) {
        engine::Log::Warning("AudioAssistant: '" + gameObject()->name() +
                             "' is a second sound player; it removes itself");
        // A duplicate leaves before it starts a clock or subscribes, so the first player stays the
        // only one serving requests.
        engine::Object::Destroy(gameObject());
        return;
    }

    _soundCfg = SoundConfig::Current();
    if (!_soundCfg) {
        engine::Log::Warning(
            "AudioAssistant: no sound configuration; effects and music stay silent");
    }
    // Re-enabling after only the component was disabled finds the clock still running.
    if (!gameObject()->world()->routines().IsRunning(_clock))
        _clock = StartRoutine(MixBufferClock());
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        hub->OnUpdateSetting.Add(this, &AudioAssistant::UpdateSoundSetting);
    }
    // The settings were raised at start-up, before a scene with the player in it loaded.
    UpdateSoundSetting();
}

void AudioAssistant::OnDestroy() {
    if (AudioAssistantState* state = State()) {
        // The identity check matters when a duplicate is destroyed: it must not clear the claim of
        // the player that is still live.
        if (!state->instance || state->instance.get() == this) state->instance = nullptr;
    }
    // The hub may already be gone during shutdown.
    if (EventGlobalManager::HasInstance()) {
        EventGlobalManager::Instance()->OnUpdateSetting.Remove(this,
                                                               &AudioAssistant::UpdateSoundSetting);
    }
}

void AudioAssistant::Reflect(engine::Fields& f) {
    f("currentTrack", currentTrack)("music", music)("sfx", sfx);
}

LUMORA_REGISTER_COMPONENT(AudioAssistant);
LUMORA_REGISTER_OPERATION(AudioAssistant, PlayRandomMusic);
LUMORA_REGISTER_OPERATION(AudioAssistant, Pause);
LUMORA_REGISTER_OPERATION(AudioAssistant, PlayAgain);
LUMORA_REGISTER_OPERATION(AudioAssistant, FadeOutMusic);
LUMORA_REGISTER_OPERATION(AudioAssistant, FadeInMusic);
LUMORA_REGISTER_OPERATION(AudioAssistant, UpdateSoundSetting);

}  // namespace game
