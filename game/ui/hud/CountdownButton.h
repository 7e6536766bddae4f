// A heads-up button over a timed reward: its countdown each second, or a ready word and a mark
// once the reward is due.
#pragma once

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CountdownButton : public LMBehaviour {
public:
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> notif;

    void UpdateTimer();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

protected:
    // Seconds until the reward is due; below 0 once it is.
    virtual int RemainTime() const = 0;
    virtual const char* ReadyText() const = 0;
};

}  // namespace game
