/*
 * Spreads clip playback over a growing list of layers and runs what they report. Play hands the
 * clip to one layer, and Advance later moves each layer, gathers their reports in one list and
 * only then sends events and end callbacks. Enabling adds the player to its world's animation
 * system, which drives Advance, and disabling takes it out.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

ClipPlayerLayer& ClipPlayer::GetLayer(int index) {
    index = std::max(0, index);
    // Layers are held by pointer, so references returned earlier stay valid when the vector grows.
    // Negative indices have become 0 by now.
    while (static_cast<int>(layers_.size()) <= index)
        layers_.push_back(std::make_unique<ClipPlayerLayer>());
    return *layers_[static_cast<std::size_t>(index)];
}

ClipPlayback ClipPlayer::Play(const AnimationClip& clip, float fadeDuration, float speed_,
                              int layer) {
    return GetLayer(layer).Play(clip, fadeDuration, speed_);
}

ClipPlayback ClipPlayer::Play(const ClipCue& cue, int layer) {
    const AnimationClip* clip = cue.get();
    if (!clip) {
        Log::Warning("ClipPlayer '" + name() + "': nothing to play (the cue has no clip)");
        return {};
    }
    return GetLayer(layer).Play(*clip, cue.fadeDuration, cue.speed);
}

void ClipPlayer::Reflect(Fields& f) {
    f("speed", speed)("updateMode", updateMode);
}

bool ClipPlayer::IsPlaying(const AnimationClip& clip) const {
    for (const auto& l : layers_)
        if (l->IsPlaying(clip)) return true;
    return false;
}

void ClipPlayer::Stop() {
    for (auto& l : layers_)
        l->Stop();
}

Animator* ClipPlayer::animator() const {
    return GetComponent<Animator>();
}

void ClipPlayer::Advance(float dt) {
    if (!std::isfinite(speed)) return;
    // Callbacks may call Play or Stop, which change the state lists that Update iterates, so
    // reports are only collected here and run below.
    std::vector<ClipPlayerReport> reports;
    for (auto& l : layers_)
        l->Update(dt * speed, reports);
    // Reports run after every layer moved; a report made stale by an earlier one (its clip
    // replayed or stopped) is dropped, and nothing runs once this player is gone.
    Ref<ClipPlayer> self(this);
    for (ClipPlayerReport& r : reports) {
        if (!self) return;
        if (!r.Current()) continue;
        if (r.event) {
            // An inactive object gets no events, but its end callbacks still run.
            if (gameObject()->activeInHierarchy()) SendAnimationEvent(*gameObject(), *r.event);
        } else if (std::function<void()> onEnd = r.EndCallback()) {
            // This is a copy, so a callback that replays its clip, and thereby clears the stored
            // one, doesn't destroy itself while running.
            onEnd();
        }
    }
}

void ClipPlayer::OnEnable() {
    if (World* w = gameObject()->world()) AnimationSystem::Of(*w).Add(this);
}

void ClipPlayer::OnDisable() {
    if (World* w = gameObject()->world())
        if (AnimationSystem* s = w->FindSystem<AnimationSystem>()) s->Remove(this);
}

LUMORA_REGISTER_COMPONENT(ClipPlayer);

}  // namespace engine
