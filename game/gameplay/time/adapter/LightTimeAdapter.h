// Gives a light (the sun) the colour, strength and angle of the time of day.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Fields.h"
#include "engine/rendering/Light.h"
#include "game/data/SerializedDictionary.h"
#include "game/gameplay/time/TimeAdapterBase.h"

namespace game {

// How the light looks at one time of day.
struct LightLook {
    engine::Color color{1, 1, 1, 1};
    float intensity = 1;
    // The light's rotation (Euler degrees); a sun sinking in the evening points lower.
    engine::Vector3 eulerAngles{50, -30, 0};

    void Reflect(engine::Fields& f) {
        f("color", color)("intensity", intensity)("eulerAngles", eulerAngles);
    }
};

class LightTimeAdapter : public TimeAdapterBase<engine::Light> {
public:
    SerializedDictionary<TimeOfDay, LightLook> lookMap;

    // A time of day the map lacks leaves the light as it is.
    void Adapt(TimeOfDay timeOfDay) override;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
