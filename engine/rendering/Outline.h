// A highlight drawn around its object's renderers while enabled.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/core/Behaviour.h"

namespace engine {

enum class OutlineMode {
    Always,       // seen through whatever stands in front
    VisibleOnly,  // only where the object itself is seen
    HiddenOnly,   // only where something hides it
    Silhouette,   // a filled shape, also through obstacles
};
LUMORA_ENUM(OutlineMode, Always, VisibleOnly, HiddenOnly, Silhouette)

class Outline : public Behaviour {
public:
    // Warm yellow and 4 pixels: a white or thin ring is lost on light furniture.
    Color outlineColor = Color::yellow;
    float outlineWidth = 4;  // pixels
    OutlineMode outlineMode = OutlineMode::Always;

    void Reflect(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

}  // namespace engine
