// One rising reaction of the livestream: it pops in, floats up 300 to 399 units over 1 to 1.5 s,
// fades out and goes back to the pool.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class LivestreamEmoji : public LMBehaviour {
public:
    static constexpr float kPopTime = 0.4f;
    static constexpr float kFadeTime = 0.25f;

    engine::Ref<engine::RectTransform> RectTrans;
    engine::Ref<engine::Image> icon;

    // Starts its flight from where it stands.
    void Init();

    void Awake() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Sequence _flight;
};

}  // namespace game
