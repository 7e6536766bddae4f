// Moves objects into and out of a layer (the first-person layer of held items) and remembers
// the layer each had before its first move. The record holds handles: an object destroyed while
// moved leaves no entry behind.
#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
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

    // Whether a layer from before a move is remembered for the object.
    bool IsRecorded(const engine::GameObject* object);
    // Entries of live objects (dead ones are dropped first).
    int RecordCount();

private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
        int layer = 0;
    };
    // The entry of a live object, dropping a stale one left at the same address.
    Entry* Find(const engine::GameObject* object);
    void DropDestroyed();
    void SetLayerTree(engine::GameObject* object, int layer);

    // Keyed by address for lookup only; the handle says whether the entry is still good.
    std::unordered_map<const engine::GameObject*, Entry> _defaultLayerMap;
};

}  // namespace game
