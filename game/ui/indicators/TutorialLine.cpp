/*
 * Draws a smoothed line between two transforms and rebuilds it on every Update, so it follows them
 * as they move. Show only stores the two ends; the next Update draws the line, and Hide drops the
 * ends and empties the renderer. Awake puts the component in the slot that Instance reads, and
 * OnDestroy takes it out.
 */
#include "game/ui/indicators/TutorialLine.h"

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/LineRenderer.h"
#include "game/utilities/SingletonState.h"
#include "game/utils/LineSmoother.h"

namespace game {

namespace {

constexpr float kRaise = 0.03f;
constexpr float kSegmentSize = 0.1f;

}  // namespace

TutorialLine* TutorialLine::Instance() {
    auto* slot = detail::FindSlotOf<TutorialLine>();
    return slot ? slot->instance.get() : nullptr;
}

void TutorialLine::Awake() {
    if (auto* slot = detail::SlotOf<TutorialLine>()) slot->instance = this;
}

void TutorialLine::OnDestroy() {
    auto* slot = detail::FindSlotOf<TutorialLine>();
    // A later Awake may have replaced the instance, so only the component still in the slot clears
    // it.
    if (slot && slot->instance.get() == this) slot->instance = nullptr;
}

void TutorialLine::Show(engine::Transform* from, engine::Transform* to) {
    _from = from;
    _to = to;
}

void TutorialLine::Hide() {
    _from = nullptr;
    _to = nullptr;
    if (line) line->SetPositions({});
}

void TutorialLine::Update() {
    if (!_from || !_to || !line) return;
    const engine::Vector3 up(0, kRaise, 0);
    // The line runs from _to back to _from, both ends lifted by 0.03 along y.
    const std::vector<engine::Vector3> points{_to->position() + up, _from->position() + up};
    line->SetPositions(LineSmoother::SmoothLine(points, kSegmentSize));
}

void TutorialLine::Reflect(engine::Fields& f) {
    f("line", line);
}

LUMORA_REGISTER_COMPONENT(TutorialLine);
LUMORA_REGISTER_OPERATION(TutorialLine, Hide);

}  // namespace game
