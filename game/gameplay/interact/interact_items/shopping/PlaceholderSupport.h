// What the two placeholders share: the carried box that may fill them, and how an item that
// cannot fly in is set into its place.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IInteractableContainer;
class InteractData;
class InteractableItemConfig;

namespace placeholder {

// The carried container when it holds `itemConfig`, else null.
IInteractableContainer* CarriedContainerWith(InteractData* interactData,
                                             InteractableItemConfig* itemConfig);
void ShowObject(engine::GameObject* go, bool shown);
// Under `parent` at zero local position and rotation.
void SetInPlace(engine::GameObject* go, engine::Transform* parent);

}  // namespace placeholder
}  // namespace game
