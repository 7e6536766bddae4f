// A world object that shows on the minimap while its icon is switched on; destroying the object
// takes its icon away.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MinimapIcon;

class MinimapWorldObject : public engine::Behaviour {
public:
    engine::Ref<MinimapIcon> IconPrefab;
    // The map centres on this object.
    bool Follow = false;
    // The icon turns with the object's heading.
    bool RotateToDirection = false;
    // Switch the icon on when the object starts (objects that always show, like the family).
    bool iconOnStart = false;

    void SetIcon(bool isEnable);

    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;
};

}  // namespace game
