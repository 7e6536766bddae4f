// The heads-up button of the lucky wheel: the free-spin countdown, or "Spin" and a mark once a
// free spin is due.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LuckyWheelButton : public LMBehaviour {
public:
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> notif;

    void UpdateTimer();
    void OpenPopup();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
