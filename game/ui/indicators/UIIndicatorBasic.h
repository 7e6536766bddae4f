// A simple local marker a list cell switches on and off; made from its template on first use.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class UIIndicatorBasic : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> indicatorPrefab;

    void ShowIndicator();
    void HideIndicator();

    bool isShown() const { return _isShow; }
    engine::GameObject* indicator() const { return _indicator.get(); }

    void Reflect(engine::Fields& f) override;

private:
    bool _isShow = false;
    engine::Ref<engine::GameObject> _indicator;
};

}  // namespace game
