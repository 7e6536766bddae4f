// Gives a group of renderers the material of the time of day.
#pragma once

#include "engine/core/Asset.h"
#include "game/data/SerializedDictionary.h"
#include "game/gameplay/misc/Renderers.h"
#include "game/gameplay/time/TimeAdapterBase.h"

namespace engine {
class MaterialAsset;
}

namespace game {

class RenderersTimeAdapter : public TimeAdapterBase<Renderers> {
public:
    SerializedDictionary<TimeOfDay, engine::AssetRef<engine::MaterialAsset>> materialMap;

    // A time of day the map lacks leaves the group with no material.
    void Adapt(TimeOfDay timeOfDay) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
