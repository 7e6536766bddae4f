// The hand drawn over the UI that points at what the current quest needs: it follows a UI
// element (or a world object's screen point) every frame, drawn from the left or the right.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class UIPointerController : public engine::Behaviour {
public:
    enum class PointerPositionMode : int { Auto = 0, Left = 1, Right = 2 };
    LUMORA_NESTED_ENUM(PointerPositionMode, Auto, Left, Right)

    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::RectTransform> pointer;
    engine::Ref<engine::RectTransform> left;
    engine::Ref<engine::RectTransform> right;

    // Follows `target` from the end of this frame on, replacing any earlier follow. A UI
    // target's position is a screen point already; a world target's goes through the camera.
    void ShowPointer(engine::Transform* target, engine::Vector2 offset, bool ui,
                     PointerPositionMode mode);
    void HidePointer();
    // Shows the pointer at the target once, after the end of the current frame.
    engine::Routine DelayShowPointer(engine::Ref<engine::Transform> target, engine::Vector2 offset,
                                     bool ui, PointerPositionMode mode);

    // What the pointer does now, for tools and tests.
    bool shown() const;
    engine::Transform* target() const { return _target.get(); }

    void Reflect(engine::Fields& f) override;

private:
    engine::Routine Follow(engine::Ref<engine::Transform> target, engine::Vector2 offset, bool ui,
                           PointerPositionMode mode);
    void PlaceAt(engine::Transform& target, engine::Vector2 offset, bool ui,
                 PointerPositionMode mode);
    void SetPointerShown(bool shown);

    engine::RoutineHandle _followCoroutine;
    engine::Ref<engine::Transform> _target;
};

}  // namespace game
