// Turns input into UI events. It hears the world's input system: every mouse and touch event,
// typed text and key press queued there (through an InputInjector, by the window, the headless
// runner, bots and tests) is queued here too, in the order it came; pointers may also be fed to
// an event system directly. The queue is processed once per frame before Update (or at once
// through Process()). Typed text and editing keys (backspace, delete, left and right arrows,
// home, end, enter, escape; a held key's repeats too) go to the selected object.
//
// Pointer ids: a touch uses its finger id (0 and up) and ends its hover when released; the mouse
// uses a negative id and keeps hovering. Each pointer and button is tracked on its own; a mouse
// move moves every button of the mouse.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerInput.h"
#include "engine/input/TypedInput.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Cancel: the pointer is gone (a touch the system took away): released without a click.
enum class PointerAction { Down, Up, Move, Cancel };

class EventSystem : public Behaviour {
public:
    static constexpr int kMousePointerId = -1;

    // The event system of the current world that was enabled last; none when there is none.
    static EventSystem* current();
    // The current one, or a new one on a persistent object named "EventSystem".
    static EventSystem* GetOrCreate();

    void Pointer(PointerAction action, Vector2 position, int pointerId = kMousePointerId,
                 PointerButton button = PointerButton::Left);
    void Scroll(Vector2 position, Vector2 delta, int pointerId = kMousePointerId);
    // Handles everything queued so far.
    void Process();

    // Whether the pointer is over a UI element (as of the last processed event).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // Every UI element under the screen point, front-most first.
    void RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);

    // Pixels a pointer must move from its press before a drag starts.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int px) { pixelDragThreshold_ = px; }
    // Presses on the same handler closer together than this count as one multi-click.
    float multiClickTime() const { return multiClickTime_; }
    void SetMultiClickTime(float s) { multiClickTime_ = s; }

    // Off: only pointer events fed to this event system directly count.
    bool receiveDeviceInput() const { return receiveDeviceInput_; }
    void SetReceiveDeviceInput(bool v);

    // The state of a pointer that is down or hovering; null otherwise.
    const PointerEventData* GetPointer(int pointerId,
                                       PointerButton button = PointerButton::Left) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

private:
    struct Queued {
        enum class Kind { Pointer, Scroll, Text, Key } kind = Kind::Pointer;
        PointerAction action = PointerAction::Move;
        Vector2 position{0, 0};
        Vector2 delta{0, 0};
        int pointerId = 0;
        PointerButton button = PointerButton::Left;
        std::string text;
        UIKey key = UIKey::Enter;
    };
    using PointerKey = std::pair<int, int>;

    void OnDevicePointer(const PointerInput& p);
    void OnDeviceTyped(const TypedInput& t);
    void ListenToDevices(bool on);
    void HandleMove(PointerEventData& data, Vector2 position, bool created);
    PointerEventData& Data(int pointerId, PointerButton button, bool& created);
    void RaycastInto(PointerEventData& data);
    void HandlePointer(const Queued& q);
    void HandleScroll(const Queued& q);
    void HandleText(const Queued& q);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Hover(PointerEventData& data, GameObject* newEnter);
    void ExitAll(PointerEventData& data);
    void Cancel(PointerEventData& data);
    bool ShouldStartDrag(const PointerEventData& data) const;
    float Now() const;

    std::deque<Queued> queue_;
    std::map<PointerKey, PointerEventData> pointers_;
    // Touches lifted since their last event: the next one starts afresh but keeps the click count.
    std::set<PointerKey> lifted_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int pixelDragThreshold_ = 10;
    float multiClickTime_ = 0.3f;
    bool processing_ = false;
    bool disabledWhileProcessing_ = false;
    bool receiveDeviceInput_ = true;
    bool listening_ = false;
};

}  // namespace engine
