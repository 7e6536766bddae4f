// The garden's world icons and the plant info panel. Each frame every registered target is
// asked whether its icon shows; a shown icon is placed at its target when it appears and then
// only turned to the camera.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Ref.h"
#include "game/gameplay/interact/interact_items/plant/Plant.h"
#include "game/utilities/LMSingletonDestroy.h"

namespace game {

class PlantInfoIndicator;
class PlantingIndicator;
class PlantingIndicatorTarget;

class PlantingIndicatorManager : public LMSingletonDestroy<PlantingIndicatorManager> {
public:
    engine::Ref<PlantInfoIndicator> plantInfoIndicator;

    // The scene's manager when there is one; never makes one.
    static PlantingIndicatorManager* IfAny() { return HasInstance() ? Instance() : nullptr; }

    void AddIndicator(PlantingIndicatorTarget* target, engine::GameObject* iconTemplate);
    void RemoveIndicator(PlantingIndicatorTarget* target);
    PlantingIndicator* IndicatorOf(PlantingIndicatorTarget* target) const;
    static bool CheckPlantingIndicatorVisible(PlantingIndicator* icon);
    static void SetPlantingIndicatorVisible(PlantingIndicator* icon, bool visible);

    void ShowPlantInfo(const Plant::Info& info, engine::Transform* point);
    void HidePlantInfo();
    void UpdateLastWaterTime(engine::DateTime lastWaterTime, float cooldownMinutes);

    void Awake() override;
    void LateUpdate() override;
    void Reflect(engine::Fields& f) override;

private:
    struct Entry {
        engine::Ref<PlantingIndicatorTarget> target;
        engine::Ref<PlantingIndicator> icon;
    };
    Entry* Find(PlantingIndicatorTarget* target);
    std::vector<Entry> _map;
};

}  // namespace game
