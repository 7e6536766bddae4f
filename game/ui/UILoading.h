// The loading screen: a background, a label and a bar the scene loader moves; the slider shows
// the bar's value while the screen is up.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/LoadingBar.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class UILoading : public engine::Behaviour {
public:
    engine::Ref<engine::Image> loadingBg;
    engine::Ref<engine::Text> loadingLb;
    engine::Ref<engine::Slider> progressBar;
    // What is switched on and off.
    engine::Ref<engine::GameObject> root;

    void Show(bool visible);
    bool showing() const;
    // Stops the running movement and moves the bar to `p` at `speed` bar-lengths a second.
    void Progress(float p, float speed);
    void SetValue(float p);
    float value() const { return _bar.value(); }
    LoadingBar& bar() { return _bar; }
    void Write(const std::string& text);
    void ChangeLoadingBackground(std::shared_ptr<engine::Sprite> sprite);

    void LateUpdate() override;
    void Reflect(engine::Fields& f) override;

private:
    LoadingBar _bar;
};

}  // namespace game
