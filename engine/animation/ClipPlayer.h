// Plays clips directly on layers over whatever the object's animator does: play a clip with a
// cross-fade and a speed, get a handle with an end event, fade a layer's weight. Clip events go
// to the object's components like the animator's.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipCue.h"
#include "engine/animation/ClipPlayerLayer.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator;

enum class ClipPlayerUpdateMode { Normal, UnscaledTime };
LUMORA_ENUM(ClipPlayerUpdateMode, Normal, UnscaledTime)

class ClipPlayer : public Behaviour {
public:
    // The layer at `index`, made (with its neighbours below) when missing. Layer 0 is there
    // from the start.
    ClipPlayerLayer& GetLayer(int index);
    int layerCount() const { return static_cast<int>(layers_.size()); }

    ClipPlayback Play(const AnimationClip& clip, float fadeDuration = 0, float speed = 1,
                      int layer = 0);
    // An empty cue plays nothing (with a warning) and returns an empty handle.
    ClipPlayback Play(const ClipCue& cue, int layer = 0);
    bool IsPlaying(const AnimationClip& clip) const;
    // Stops every clip of every layer.
    void Stop();

    float speed = 1;
    ClipPlayerUpdateMode updateMode = ClipPlayerUpdateMode::Normal;

    void Reflect(Fields& f) override;

    // The animator on the same object, which this plays beside.
    Animator* animator() const;

    // One step; the animation system calls it at FrameStage::Animation after the animators.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    std::vector<std::unique_ptr<ClipPlayerLayer>> layers_ = [] {
        std::vector<std::unique_ptr<ClipPlayerLayer>> v;
        v.push_back(std::make_unique<ClipPlayerLayer>());
        return v;
    }();
};

}  // namespace engine
