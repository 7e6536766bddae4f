// Scrolls a material's main texture for ever while enabled: the offset runs toward minus the
// direction at `speed` units a second, each loop going on from where the last one ended.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/rendering/Material.h"
#include "engine/tween/Tween.h"

namespace game {

class ScrollingMaterialBase : public engine::Behaviour {
public:
    engine::Vector2 direction{1, 0};
    float speed = 1;

    virtual std::shared_ptr<engine::Material> GetMaterial() = 0;
    virtual const engine::Object* GetTweenTarget() = 0;
    virtual void KillAllTargetTween() = 0;

    // The offset written last.
    engine::Vector2 offset() const { return _offset; }
    bool isScrolling() const { return _tween.alive(); }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Vector2 _offset{0, 0};
    engine::Tween _tween;
};

}  // namespace game
