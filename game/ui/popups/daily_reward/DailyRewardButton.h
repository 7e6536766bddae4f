// The heads-up button of the daily reward: opens its popup, and marks a claim that waits.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class DailyRewardButton : public LMBehaviour {
public:
    engine::Ref<engine::GameObject> notif;

    void UpdateNotif();
    void OpenPopup();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
