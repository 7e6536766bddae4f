// The heads-up button of the online gift: its countdown, or "Claim" and a mark once it is due.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class OnlineRewardButton : public LMBehaviour {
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
