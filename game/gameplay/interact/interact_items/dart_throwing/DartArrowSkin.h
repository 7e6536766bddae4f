// The looks of a dart: one of its skin objects shows at a time. The dart in the player's hand
// draws one at random, and the thrown dart copies its index.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class DartArrowSkin : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> skins;

    // Shows skin `index` and hides the others.
    void SetSkin(int index);
    // Draws an index uniformly from the skins, sets it and hands it back (0 without skins).
    void SetRandomSkin(int& index);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
