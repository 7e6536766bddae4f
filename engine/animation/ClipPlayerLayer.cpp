/*
 * Mixes clips on one layer by moving each clip's weight towards a target, while the layer's own
 * weight fades separately. Play sets up or restarts a clip's state and the targets; Update then
 * advances times and weights and appends reports for the caller to run. The layer's list owns the
 * states, and handles and reports lock them only while in use, so a dropped state leaves its
 * handles answering null or 0.
 */
#include "engine/animation/ClipPlayerLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
// Non-finite input becomes 0 first, since std::clamp would let NaN through; positive infinity
// therefore gives 0, not 1.
float Clamp01(float v) {
    return std::clamp(Finite(v, 0), 0.0f, 1.0f);
}
// Returns the target itself once within a step, so Update can test arrival with ==: from 0.9 to 1
// with step 0.25 gives exactly 1.
float MoveTowards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
}  // namespace

const AnimationClip* ClipPlayback::clip() const {
    auto d = data_.lock();
    return d ? d->clip : nullptr;
}
float ClipPlayback::time() const {
    auto d = data_.lock();
    return d ? d->time : 0;
}
float ClipPlayback::length() const {
    auto d = data_.lock();
    return d ? d->clip->EffectiveLength() : 0;
}
float ClipPlayback::normalizedTime() const {
    auto d = data_.lock();
    return d ? d->time / d->clip->EffectiveLength() : 0;
}
void ClipPlayback::SetNormalizedTime(float t) {
    if (auto d = data_.lock()) d->time = Finite(t, 0) * d->clip->EffectiveLength();
}
float ClipPlayback::speed() const {
    auto d = data_.lock();
    return d ? d->speed : 0;
}
void ClipPlayback::SetSpeed(float speed) {
    if (auto d = data_.lock()) d->speed = Finite(speed, 0);
}
float ClipPlayback::weight() const {
    auto d = data_.lock();
    return d ? d->weight : 0;
}
// Goes by the target, not the present weight: a clip fading out counts as stopped at once, one
// fading in from 0 as playing.
bool ClipPlayback::isPlaying() const {
    auto d = data_.lock();
    return d && d->targetWeight > 0;
}
void ClipPlayback::SetOnEnd(std::function<void()> onEnd) {
    if (auto d = data_.lock()) d->onEnd = std::move(onEnd);
}
void ClipPlayback::ClearOnEnd() {
    if (auto d = data_.lock()) d->onEnd = nullptr;
}
bool ClipPlayback::hasOnEnd() const {
    auto d = data_.lock();
    return d && static_cast<bool>(d->onEnd);
}

// Fails when the state was dropped, or when its clip was played again, which reuses the state
// under a new serial.
bool ClipPlayerReport::Current() const {
    auto d = state.lock();
    return d && d->serial == serial;
}

std::function<void()> ClipPlayerReport::EndCallback() const {
    auto d = state.lock();
    if (event || !d || d->serial != serial) return nullptr;
    return d->onEnd;
}

ClipPlayback ClipPlayerLayer::Play(const AnimationClip& clip, float fadeDuration, float speed) {
    fadeDuration = std::max(0.0f, Finite(fadeDuration, 0));
    std::shared_ptr<detail::ClipPlaybackData> state;
    // A clip has one state per layer, so replaying it restarts that state and earlier handles
    // follow the new play.
    for (auto& s : states_)
        if (s->clip == &clip) state = s;
    const bool fresh = !state;
    if (fresh) {
        state = std::make_shared<detail::ClipPlaybackData>();
        state->clip = &clip;
        states_.push_back(state);
    }
    state->speed = Finite(speed, 1);
    state->time = state->speed < 0 ? clip.EffectiveLength() : 0;  // backwards from the end
    state->onEnd = nullptr;
    state->endPassed = false;
    state->started = false;
    state->serial = nextSerial_++;
    current_ = state;

    // A layer fading out counts as out even while partly visible: at weight 0.5, a Play with a
    // 0.25 s fade drops the other clips and raises the layer by 0.5 / 0.25 = 2 per second.
    const bool layerOut = weight_ <= 0 || targetWeight_ <= 0;
    if (layerOut || fadeDuration <= 0) {
        // Nothing visible to blend from (or no blend asked): the clip takes the layer alone.
        std::erase_if(states_, [&](const auto& s) { return s != state; });
        state->weight = 1;
        state->targetWeight = 1;
        state->fadeSpeed = 0;
        if (layerOut) StartFade(1, fadeDuration);
    } else {
        // The rate is for a full swing between 0 and 1, so with a 0.5 s fade a clip at weight 0.4
        // is out after 0.2 s.
        const float rate = 1 / fadeDuration;
        for (auto& s : states_) {
            s->targetWeight = s == state ? 1.0f : 0.0f;
            s->fadeSpeed = rate;
        }
        // A replayed clip blends on from the weight it has; resetting it would make the pose jump.
        if (fresh) state->weight = 0;
    }
    return ClipPlayback(state);
}

ClipPlayback ClipPlayerLayer::current() const {
    auto c = current_.lock();
    if (!c || c->targetWeight <= 0) return {};
    return ClipPlayback(c);
}

bool ClipPlayerLayer::IsPlaying(const AnimationClip& clip) const {
    for (const auto& s : states_)
        if (s->clip == &clip && s->targetWeight > 0) return true;
    return false;
}

void ClipPlayerLayer::CollectPlaying(std::vector<PlayingClip>& out) const {
    for (const auto& s : states_) {
        const float w = s->weight * weight_;
        if (w > 0) out.push_back({s->clip, s->time / s->clip->EffectiveLength(), w});
    }
}

void ClipPlayerLayer::Stop() {
    states_.clear();
    current_.reset();
}

void ClipPlayerLayer::SetWeight(float weight) {
    weight_ = targetWeight_ = Clamp01(weight);
    fadeSpeed_ = 0;
    // As at the end of a fade out: a layer that is out plays (and reports) nothing.
    if (weight_ <= 0) Stop();
}

void ClipPlayerLayer::StartFade(float target, float duration) {
    target = Clamp01(target);
    duration = std::max(0.0f, Finite(duration, 0));
    if (duration <= 0 || weight_ == target) {
        SetWeight(target);
        return;
    }
    targetWeight_ = target;
    fadeSpeed_ = std::fabs(target - weight_) / duration;
}

void ClipPlayerLayer::Update(float dt, std::vector<ClipPlayerReport>& reports) {
    if (!std::isfinite(dt) || dt < 0) return;
    if (fadeSpeed_ > 0) {
        weight_ = MoveTowards(weight_, targetWeight_, fadeSpeed_ * dt);
        if (weight_ == targetWeight_) {
            fadeSpeed_ = 0;
            if (weight_ <= 0) {
                Stop();
                return;
            }
        }
    }
    std::vector<const AnimationEvent*> passed;
    for (auto& s : states_) {
        const float length = s->clip->EffectiveLength();
        const float from = s->time / length;
        s->time += dt * s->speed;
        const float to = s->time / length;
        if (s->fadeSpeed > 0) {
            s->weight = MoveTowards(s->weight, s->targetWeight, s->fadeSpeed * dt);
            if (s->weight == s->targetWeight) s->fadeSpeed = 0;
        }
        if (s->targetWeight <= 0) continue;  // on its way out: it reports nothing more
        passed.clear();
        s->clip->CollectEventsPassed(from, to, !s->started, passed);
        s->started = true;
        for (const AnimationEvent* e : passed)
            reports.push_back({e, s, s->serial});
        const bool pastEnd = s->speed >= 0 ? to >= 1 : to <= 0;
        // The flag stays set until the next Play, so a looping clip reports its end once, and a
        // callback attached after the end doesn't fire for that play. At 1.9 s of a 2 s clip, a
        // 0.2 s step at speed 1 gives 1.05 and passes it.
        if (!s->endPassed && pastEnd && (s->speed != 0)) {
            s->endPassed = true;
            if (s->onEnd) reports.push_back({nullptr, s, s->serial});
        }
    }
    // A clip about to fade in also has weight 0, so the target is tested too.
    std::erase_if(states_, [](const auto& s) { return s->targetWeight <= 0 && s->weight <= 0; });
}

}  // namespace engine
