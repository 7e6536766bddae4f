// The heads-up strip of the chest-room keys: when a key is collected in the world it flies in
// from where it was, and the strip shows the keys held, then fades away. Once the third key has
// landed the chest room opens; it opens again when play starts with three keys still held (a
// room closed early, or a game that ended first), so keys are never stranded.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Camera;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class KeyStatus : public LMBehaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The three key icons, at their home positions as authored.
    std::vector<engine::Ref<engine::RectTransform>> keys;

    // Listener of the hub's key-collected event: one key more (at most three), the newest one
    // flying in from the screen point of `worldPos`.
    void CollectKey(engine::Vector3 worldPos);
    // Opens the chest room when three keys are held and it is not up already.
    void OpenChestRoomWhenFull();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void FlyIn(engine::RectTransform* icon, engine::Vector2 home, engine::Vector3 worldPos);
    void KillTweens();

    // How long play runs before a chest room of keys held from before opens.
    static constexpr float kHeldKeysDelay = 1.0f;

    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Vector2> _homes;
};

}  // namespace game
