// The plant info panel: the plant's name, the time left until it is grown and the time left
// until it can be watered again. Its visible part is up only while both times lie ahead.
#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace engine {
class Text;
}

namespace game {

class PlantInfoIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textGrowTime;
    engine::Ref<engine::Text> textWaterCdTime;
    engine::Slot<> onShow;

    void Show(const std::string& name, engine::DateTime finishGrowTime,
              engine::DateTime waterCdTime);
    void SetWaterCdTime(engine::DateTime time) { _waterCdTime = time; }
    engine::DateTime FinishGrowTime() const { return _finishGrowTime; }
    engine::DateTime WaterCdTime() const { return _waterCdTime; }

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::DateTime _finishGrowTime;
    engine::DateTime _waterCdTime;
};

}  // namespace game
