// Moves objects into and out of a layer (the first-person layer of held items) and remembers
// the layer each had before its first move.
// (Contract for the other player parts; the player owner fills in the body.)
#pragma once

#include "game/utilities/LMSingletonDestroy.h"

namespace engine {
class GameObject;
}

namespace game {

class LayerManager : public LMSingletonDestroy<LayerManager> {
public:
    // Records the object's layer when not yet recorded, sets the layer; the same for each child.
    void SetLayer(engine::GameObject* object, int layer);
    // Restores and forgets the recorded layer; the same for each child (unrecorded ones stay).
    void ResetLayer(engine::GameObject* object);
};

}  // namespace game
