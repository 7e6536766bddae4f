/*
 * Moves whole object trees to another layer and back, using a record of each object's earlier
 * layer. SetLayer purges dead entries once and then walks the tree; ResetLayer walks it again,
 * restoring and erasing as it goes.
 */
#include "game/gameplay/player/LayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace game {

LayerManager::Entry* LayerManager::Find(const engine::GameObject* object) {
    auto it = _defaultLayerMap.find(object);
    if (it == _defaultLayerMap.end()) return nullptr;
    // A new object can occupy a destroyed one's address and must not inherit its recorded layer.
    if (!it->second.object) {
        _defaultLayerMap.erase(it);
        return nullptr;
    }
    return &it->second;
}

void LayerManager::DropDestroyed() {
    std::erase_if(_defaultLayerMap, [](const auto& kv) { return !kv.second.object; });
}

void LayerManager::SetLayer(engine::GameObject* object, int layer) {
    if (!object) return;
    DropDestroyed();
    SetLayerTree(object, layer);
}

void LayerManager::SetLayerTree(engine::GameObject* object, int layer) {
    // Only the first move records: an object taken from layer 0 to 6 and then to 7 still returns
    // to 0.
    if (!Find(object)) _defaultLayerMap[object] = Entry{object, object->layer()};
    object->SetLayer(layer);
    engine::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        SetLayerTree(t->GetChild(i)->gameObject(), layer);
}

void LayerManager::ResetLayer(engine::GameObject* object) {
    if (!object) return;
    if (Entry* entry = Find(object)) {
        object->SetLayer(entry->layer);
        _defaultLayerMap.erase(object);
    }
    // This walks the present children; one detached since the move keeps its moved layer and its
    // record.
    engine::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        ResetLayer(t->GetChild(i)->gameObject());
}

bool LayerManager::IsRecorded(const engine::GameObject* object) {
    return Find(object) != nullptr;
}

int LayerManager::RecordCount() {
    DropDestroyed();
    return static_cast<int>(_defaultLayerMap.size());
}

LUMORA_REGISTER_COMPONENT(LayerManager);

}  // namespace game
