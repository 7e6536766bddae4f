/*
 * Moves the pointer over a target by means of a routine. ShowPointer starts Follow, which waits
 * for the end of the frame and then calls PlaceAt once per frame until the target is gone or the
 * routine is stopped. The running Follow is held in _followCoroutine, which ShowPointer,
 * HidePointer and Follow's own ending keep up to date together with _target. DelayShowPointer
 * places the pointer once and touches neither field.
 */
#include "game/ui/indicators/UIPointerController.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void UIPointerController::ShowPointer(engine::Transform* target, engine::Vector2 offset, bool ui,
                                      PointerPositionMode mode) {
    // The earlier follow is stopped first, so two routines never pull the pointer to different
    // targets.
    if (_followCoroutine) StopRoutine(_followCoroutine);
    _followCoroutine = {};
    _target = target;
    // On an inactive object no follow is started, though target() already returns the new target.
    if (!gameObject()->activeInHierarchy()) return;
    _followCoroutine = StartRoutine(Follow(target, offset, ui, mode));
}

void UIPointerController::HidePointer() {
    if (_followCoroutine) StopRoutine(_followCoroutine);
    _followCoroutine = {};
    _target = nullptr;
    SetPointerShown(false);
}

engine::Routine UIPointerController::DelayShowPointer(engine::Ref<engine::Transform> target,
                                                      engine::Vector2 offset, bool ui,
                                                      PointerPositionMode mode) {
    co_await engine::EndOfFrame{};
    // The target may have gone while the routine waited, so it is tested only after the wait.
    if (!target) co_return;
    SetPointerShown(true);
    PlaceAt(*target, offset, ui, mode);
}

engine::Routine UIPointerController::Follow(engine::Ref<engine::Transform> target,
                                            engine::Vector2 offset, bool ui,
                                            PointerPositionMode mode) {
    co_await engine::EndOfFrame{};
    SetPointerShown(true);
    while (true) {
        // Tested every frame because the target can vanish between frames. The routine then hides
        // the pointer and clears its own handle, so a later ShowPointer does not try to stop a
        // finished routine.
        if (!target) {
            SetPointerShown(false);
            _target = nullptr;
            _followCoroutine = {};
            co_return;
        }
        PlaceAt(*target, offset, ui, mode);
        co_await engine::NextFrame{};
    }
}

void UIPointerController::PlaceAt(engine::Transform& target, engine::Vector2 offset, bool ui,
                                  PointerPositionMode mode) {
    if (!root || !pointer) return;
    engine::Vector2 screen;
    if (ui) {
        const engine::Vector3 p = target.position();
        screen = {p.x, p.y};
    } else {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        const engine::Vector3 p = camera->WorldToScreenPoint(target.position());
        screen = {p.x, p.y};
    }
    engine::Vector2 local{0, 0};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*root, screen, nullptr, local);
    const engine::Vector2 anchored = local + offset;
    pointer->SetAnchoredPosition(anchored);
    // Auto picks the side from the anchored x, offset included: local -120 with offset 20 gives
    // -100, so left is shown; local 90 with offset 20 gives 110, so right is. Exactly 0 counts as
    // left.
    const bool onLeft =
        mode == PointerPositionMode::Left || (mode == PointerPositionMode::Auto && anchored.x <= 0);
    if (left) left->gameObject()->SetActive(onLeft);
    if (right) right->gameObject()->SetActive(!onLeft);
}

void UIPointerController::SetPointerShown(bool shown) {
    if (pointer) pointer->gameObject()->SetActive(shown);
}

bool UIPointerController::shown() const {
    return pointer && pointer->gameObject()->activeSelf();
}

void UIPointerController::Reflect(engine::Fields& f) {
    f("root", root)("pointer", pointer)("left", left)("right", right);
}

LUMORA_REGISTER_COMPONENT(UIPointerController);
LUMORA_REGISTER_OPERATION(UIPointerController, HidePointer);

}  // namespace game
