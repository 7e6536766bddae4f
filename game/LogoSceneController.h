// The logo scene: shows the logo for 3 s, fades to black and loads the start scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class LogoSceneController : public engine::Behaviour {
public:
    static constexpr float LogoSeconds = 3.0f;
    static constexpr float FadeSeconds = 0.3f;

    // A full-screen image faded to black.
    engine::Ref<engine::Image> fade;

    void Start() override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
