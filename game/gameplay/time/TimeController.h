// Applies a time of day to the scene: the sky from its map, then the hub's onTimeUpdated so the
// adapters switch their looks.
#pragma once

#include "engine/core/Asset.h"
#include "game/data/SerializedDictionary.h"
#include "game/level/TimeOfDay.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class MaterialAsset;
}

namespace game {

class LevelConfig;

class TimeController : public LMBehaviour {
public:
    SerializedDictionary<TimeOfDay, engine::AssetRef<engine::MaterialAsset>> skyboxMap;

    TimeOfDay CurrentTimeOfDay() const { return _currentTimeOfDay; }
    // Whether a time of day has been applied since the scene started (until then the scene
    // keeps its authored looks).
    bool HasAppliedTime() const { return _applied; }

    // The level's time of day; nothing without a level.
    void Init(LevelConfig* levelConfig);
    // A time of day without a sky in the map keeps the current sky.
    void UpdateTime(TimeOfDay timeOfDay);

    // The applied time of day of the scene's controller, when one has applied one.
    static bool TryGetAppliedTime(TimeOfDay& out);

    void Reflect(engine::Fields& f) override;

private:
    TimeOfDay _currentTimeOfDay = TimeOfDay::Morning;
    bool _applied = false;
};

}  // namespace game
