/*
 * Turns queued input into calls on UI handlers. The device callbacks, Pointer() and Scroll() just
 * append to queue_; Process() takes the whole queue as one batch and routes each entry to
 * HandlePointer, HandleScroll or HandleText. A pointer entry first updates the record for its id
 * and button (position, raycast, hover), then Press, Drag, Release or Cancel acts on that record,
 * so each step relies on what earlier ones stored there. Text and keys skip the pointer records
 * and go to selected_. Disabling ends presses, drags, hovers and the selection, but waits until a
 * running Process() has finished.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UISystem.h"

namespace engine {

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Current();
    return ui ? ui->currentEventSystem() : nullptr;
}

// Gives null when no world is current, since a new object would have no world to live in.
EventSystem* EventSystem::GetOrCreate() {
    if (EventSystem* es = current()) return es;
    if (!World::Current()) return nullptr;
    GameObject* go = GameObject::Create("EventSystem");
    Object::DontDestroyOnLoad(go);
    return go->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    if (auto* ui = UISystem::Of(gameObject()->world())) ui->SetCurrentEventSystem(this);
    ListenToDevices(receiveDeviceInput_);
}

// The choice is stored even while the component is disabled; the subscription itself then waits
// for OnEnable.
void EventSystem::SetReceiveDeviceInput(bool v) {
    receiveDeviceInput_ = v;
    ListenToDevices(v && isActiveAndEnabled());
}

// listening_ mirrors the actual subscription, so repeated calls neither add the callbacks twice
// nor remove them twice.
void EventSystem::ListenToDevices(bool on) {
    if (on == listening_) return;
    World* world = gameObject()->world();
    // A world being torn down takes no new subscription, but removing an existing one still goes
    // ahead.
    if (!world || (on && world->tearingDown())) return;
    // Unsubscribing has to cope with an input system that is absent; then there is nothing to
    // remove from and only the flag is cleared.
    InputSystem* input = on ? &world->GetSystem<InputSystem>() : world->FindSystem<InputSystem>();
    if (!input) {
        listening_ = false;
        return;
    }
    if (on) {
        input->pointerQueued.Add(this, &EventSystem::OnDevicePointer);
        input->typedQueued.Add(this, &EventSystem::OnDeviceTyped);
    } else {
        input->pointerQueued.Remove(this, &EventSystem::OnDevicePointer);
        input->typedQueued.Remove(this, &EventSystem::OnDeviceTyped);
    }
    listening_ = on;
}

void EventSystem::OnDevicePointer(const PointerInput& p) {
    // The button is carried over by its number, so both enumerations must keep the same numbering.
    auto button = static_cast<PointerButton>(static_cast<int>(p.button));
    switch (p.action) {
        case PointerInput::Action::Down:
            Pointer(PointerAction::Down, p.position, p.pointerId, button);
            break;
        case PointerInput::Action::Up:
            Pointer(PointerAction::Up, p.position, p.pointerId, button);
            break;
        case PointerInput::Action::Move:
            Pointer(PointerAction::Move, p.position, p.pointerId, button);
            break;
        case PointerInput::Action::Cancel:
            Pointer(PointerAction::Cancel, p.position, p.pointerId, button);
            break;
        case PointerInput::Action::Scroll:
            Scroll(p.position, p.scroll, p.pointerId);
            break;
    }
}

namespace {

std::optional<UIKey> EditingKey(Key key) {
    switch (key) {
        case Key::Backspace:
            return UIKey::Backspace;
        case Key::Delete:
            return UIKey::Delete;
        case Key::LeftArrow:
            return UIKey::Left;
        case Key::RightArrow:
            return UIKey::Right;
        case Key::Home:
            return UIKey::Home;
        case Key::End:
            return UIKey::End;
        case Key::Enter:
            return UIKey::Enter;
        case Key::Escape:
            return UIKey::Escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

void EventSystem::OnDeviceTyped(const TypedInput& t) {
    Queued q;
    // Text wins over the key: an entry with text "a" is queued as text whatever its key, one with
    // no text and Backspace is queued as a key, and one with no text and a key outside
    // EditingKey's list is dropped.
    if (!t.text.empty()) {
        q.kind = Queued::Kind::Text;
        q.text = t.text;
    } else if (auto key = EditingKey(t.key)) {
        q.kind = Queued::Kind::Key;
        q.key = *key;
    } else {
        return;
    }
    queue_.push_back(std::move(q));
}

void EventSystem::OnDisable() {
    ListenToDevices(false);
    if (processing_) {
        // A handler switched the event system off: the pointer being handled stays valid
        // until Process() is done with it.
        disabledWhileProcessing_ = true;
        if (auto* ui = UISystem::Of(gameObject()->world())) ui->ForgetEventSystem(this);
        return;
    }
    // Cancel runs before the records are cleared, so that pressed, dragging and hovered handlers
    // still get their closing up, end-drag and exit events.
    for (auto& [key, data] : pointers_)
        Cancel(data);
    pointers_.clear();
    lifted_.clear();
    queue_.clear();
    SetSelectedGameObject(nullptr);
    if (auto* ui = UISystem::Of(gameObject()->world())) ui->ForgetEventSystem(this);
}

float EventSystem::Now() const {
    return Time::unscaledTime();
}

// Nothing is dispatched here, so a handler may call this in the middle of Process(); the entry is
// handled in a later round.
void EventSystem::Pointer(PointerAction action, Vector2 position, int pointerId,
                          PointerButton button) {
    Queued q;
    q.kind = Queued::Kind::Pointer;
    q.action = action;
    q.position = position;
    q.pointerId = pointerId;
    q.button = button;
    queue_.push_back(q);
}

void EventSystem::Scroll(Vector2 position, Vector2 delta, int pointerId) {
    Queued q;
    q.kind = Queued::Kind::Scroll;
    q.position = position;
    q.delta = delta;
    q.pointerId = pointerId;
    queue_.push_back(q);
}

void EventSystem::Process() {
    if (processing_) return;  // a handler that feeds events waits for the next round
    processing_ = true;
    std::deque<Queued> batch;
    // Swapping leaves queue_ empty for whatever handlers add, so the loop never walks a container
    // that is growing, and a handler that queues an event each time cannot keep this call running
    // forever.
    batch.swap(queue_);
    for (const Queued& q : batch) {
        // Once a handler has disabled the component, the rest of the batch is dropped.
        if (!isActiveAndEnabled()) break;
        switch (q.kind) {
            case Queued::Kind::Pointer:
                HandlePointer(q);
                break;
            case Queued::Kind::Scroll:
                HandleScroll(q);
                break;
            case Queued::Kind::Text:
            case Queued::Kind::Key:
                HandleText(q);
                break;
        }
    }
    // Must be cleared before the postponed OnDisable below, which would otherwise only postpone
    // itself again.
    processing_ = false;
    if (disabledWhileProcessing_) {
        disabledWhileProcessing_ = false;
        // If a handler switched the component off and another switched it back on within the
        // batch, the cleanup is skipped and the pointers carry on.
        if (!isActiveAndEnabled()) OnDisable();
    }
}

// `created` is true for a new record and also for a touch that was lifted, whose old record is
// reused so that lastPress, clickTime and clickCount survive between taps. The reference stays
// valid while other pointers are added, because std::map does not move its elements.
PointerEventData& EventSystem::Data(int pointerId, PointerButton button, bool& created) {
    PointerKey key{pointerId, static_cast<int>(button)};
    auto it = pointers_.find(key);
    // Erasing the key also marks the touch as present again, so only its first event after the
    // lift counts as created.
    created = it == pointers_.end() || lifted_.erase(key) > 0;
    if (it == pointers_.end()) {
        it = pointers_.emplace(key, PointerEventData(this)).first;
        it->second.pointerId = pointerId;
        it->second.button = button;
    }
    return it->second;
}

const PointerEventData* EventSystem::GetPointer(int pointerId, PointerButton button) const {
    PointerKey key{pointerId, static_cast<int>(button)};
    auto it = pointers_.find(key);
    // A lifted touch still has a record, kept for click counting, but callers are told it is gone.
    return it == pointers_.end() || lifted_.count(key) ? nullptr : &it->second;
}

void EventSystem::RaycastInto(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    UIRaycast::RaycastAll(data.position, hits, UISystem::Of(gameObject()->world()));
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    // Set even when nothing was hit, so an empty result still tells where the pointer was.
    data.pointerCurrentRaycast.screenPosition = data.position;
}

void EventSystem::HandleMove(PointerEventData& data, Vector2 position, bool created) {
    data.Reset();
    // The first event of a touch has no meaningful previous position: lifted at (100, 100) and put
    // down at (300, 50), it reports a delta of (0, 0), not (200, -50).
    data.delta = created ? Vector2(0, 0) : position - data.position;
    data.position = position;
    data.scrollDelta = {0, 0};
    RaycastInto(data);
    Hover(data, data.pointerCurrentRaycast.gameObject);
}

void EventSystem::HandlePointer(const Queued& q) {
    // Mouse ids are negative. If no button of this mouse has a record yet, the move falls through
    // and creates one for the entry's own button, which is how hovering starts before any press.
    if (q.action == PointerAction::Move && q.pointerId < 0) {
        // The mouse moves with all its buttons: each one held drags.
        bool any = false;
        for (auto& [key, data] : pointers_) {
            if (key.first != q.pointerId) continue;
            any = true;
            HandleMove(data, q.position, false);
            Drag(data);
        }
        if (any) return;
    }
    bool created = false;
    PointerEventData& data = Data(q.pointerId, q.button, created);
    // A cancel says where nothing is: the pointer is done where it was.
    if (q.action != PointerAction::Cancel) HandleMove(data, q.position, created);

    switch (q.action) {
        case PointerAction::Down:
            if (data.pointerPress || data.pointerDrag) Release(data);  // a lost release
            Press(data);
            break;
        case PointerAction::Move:
            Drag(data);
            break;
        case PointerAction::Up:
            // The release may itself bring movement. Dragging first lets that movement start or
            // continue a drag, and lets a drag by another object call off the click, before
            // Release decides what to send. With a threshold of 10, a press at (0, 0) followed
            // directly by an up at (30, 0) still gives begin, drag and end.
            Drag(data);
            Release(data);
            if (q.pointerId >= 0) {
                // A lifted finger hovers nothing.
                ExitAll(data);
                lifted_.insert({q.pointerId, static_cast<int>(q.button)});
            }
            break;
        case PointerAction::Cancel:
            // Cancel also ends the hover, so a touch needs only to be marked as lifted here.
            Cancel(data);
            if (q.pointerId >= 0) lifted_.insert({q.pointerId, static_cast<int>(q.button)});
            break;
    }
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    data.eligibleForClick = true;
    // Cleared so that handlers of the press do not see the movement that brought the pointer here.
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than the selection deselects it; a selectable selects itself on press.
    if (EventDispatch::GetHandler<ISelectHandler>(over) != selected_.get())
        SetSelectedGameObject(nullptr);

    GameObject* pressed =
        EventDispatch::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    // With no down handler, the click handler is remembered as pressed, so that Release can match
    // it.
    if (!pressed) pressed = EventDispatch::GetHandler<IPointerClickHandler>(over);

    float now = Now();
    // With a time of 0.3, presses on one handler at 1.0, 1.2 and 1.6 count 1, 2 and 1: each gap is
    // measured from the previous press, not from the first. The null test keeps presses on empty
    // space from counting as repeats. OnPointerDown has already run, so it sees the previous
    // count.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < multiClickTime_)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.lastPress = pressed;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // Looked up separately from the press, so the dragging object may be another one, such as a
    // parent of the pressed button.
    data.pointerDrag = EventDispatch::GetHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.get())
        EventDispatch::Execute(drag, data,
                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject;
    // The pressed object hears the up wherever the pointer is now, so it can leave its pressed
    // state.
    if (GameObject* press = data.pointerPress.get())
        EventDispatch::Execute(press, data, &IPointerUpHandler::OnPointerUp);

    // Looked up after OnPointerUp, which may have enabled or disabled handlers.
    GameObject* clickHandler = EventDispatch::GetHandler<IPointerClickHandler>(over);
    GameObject* press = data.pointerPress.get();
    // A click needs the release to land on the same handler as the press. A drag by the pressed
    // object itself leaves eligibleForClick set, so it can still end in a click; a drop is sent
    // only when there is no click.
    if (press && press == clickHandler && data.eligibleForClick) {
        EventDispatch::Execute(press, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag && data.dragging) {
        EventDispatch::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Comes after the drop, so the target hears OnDrop before the dragged object hears OnEndDrag;
    // `dragging` is still true during both.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        EventDispatch::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    // Press turns the threshold on before OnInitializePotentialDrag, so a handler can switch it
    // off there for that press.
    if (!data.useDragThreshold) return true;
    Vector2 d = data.position - data.pressPosition;
    float t = static_cast<float>(pixelDragThreshold_);
    // Squared lengths spare a square root. With a threshold of 10, an offset of (6, 8) gives 100
    // and starts the drag, while (6, 7) gives 85 and does not. The offset is taken from the press,
    // so slow movement adds up.
    return glm::dot(d, d) >= t * t;
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (data.IsPointerMoving() && !data.dragging && ShouldStartDrag(data)) {
        // `dragging` is still false during OnBeginDrag. The same movement then goes on to OnDrag
        // below, so the first step is not lost.
        EventDispatch::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging || !data.IsPointerMoving()) return;
    // A drag taken by another handler (a scroll view around a button) cancels the press.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        EventDispatch::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have destroyed the object or cleared the
    // drag.
    if ((drag = data.pointerDrag.get())) EventDispatch::Execute(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::ExitAll(PointerEventData& data) {
    std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    data.hovered.clear();
    // The element first, then up the hierarchy; then whatever moved away from it meanwhile.
    std::vector<GameObject*> order;
    if (GameObject* enter = data.pointerEnter.get())
        for (Transform* t = enter->transform(); t; t = t->parent())
            order.push_back(t->gameObject());
    for (auto& h : hovered)
        if (GameObject* go = h.get();
            go && std::find(order.begin(), order.end(), go) == order.end())
            order.push_back(go);
    // Cleared before the exit handlers run, so they already find the pointer over nothing.
    data.pointerEnter = nullptr;
    for (GameObject* go : order) {
        // Only objects recorded in `hovered` get an exit, once each; ancestors that were never
        // entered are passed over, and so is an object that an earlier exit handler destroyed, as
        // its reference no longer matches.
        auto it = std::find_if(hovered.begin(), hovered.end(),
                               [&](const Ref<GameObject>& r) { return r.get() == go; });
        if (it == hovered.end()) continue;
        hovered.erase(it);
        EventDispatch::Execute(go, data, &IPointerExitHandler::OnPointerExit);
    }
}

// Moving from button A to button B under one panel exits A and enters B, while the panel hears
// nothing. Moving from a parent to its child exits nothing, and moving from child to parent enters
// nothing. Without a common ancestor, both chains run up to their roots.
void EventSystem::Hover(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.get();
    if (!newEnter || !oldEnter) {
        ExitAll(data);
        if (!newEnter) return;
    } else if (oldEnter == newEnter) {
        return;
    }
    // Exit from the old element up to (not including) the nearest object both lie under.
    Transform* common = nullptr;
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t && !common; t = t->parent())
            if (newEnter->transform() == t || newEnter->transform()->IsChildOf(t)) common = t;
        for (Transform* t = oldEnter->transform(); t && t != common; t = t->parent()) {
            GameObject* go = t->gameObject();
            EventDispatch::Execute(go, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [&](const Ref<GameObject>& r) { return r.get() == go; });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
        GameObject* go = t->gameObject();
        EventDispatch::Execute(go, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(go);
    }
}

// Unlike Release, sends neither a click nor a drop.
void EventSystem::Cancel(PointerEventData& data) {
    if (GameObject* press = data.pointerPress.get())
        EventDispatch::Execute(press, data, &IPointerUpHandler::OnPointerUp);
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        EventDispatch::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.eligibleForClick = false;
    data.dragging = false;
    ExitAll(data);
}

void EventSystem::HandleScroll(const Queued& q) {
    bool created = false;
    // Scrolling shares the left button's record, and with it that button's hover and press state.
    PointerEventData& data = Data(q.pointerId, PointerButton::Left, created);
    data.Reset();
    data.delta = created ? Vector2(0, 0) : q.position - data.position;
    data.position = q.position;
    data.scrollDelta = q.delta;
    RaycastInto(data);
    Hover(data, data.pointerCurrentRaycast.gameObject);
    EventDispatch::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject, data,
                                    &IScrollHandler::OnScroll);
    data.scrollDelta = {0, 0};
    // A touch id that scrolls without being down has no lasting presence, so its hover ends at
    // once; the mouse, or a touch in mid-press, keeps it.
    if (q.pointerId >= 0 && !data.pointerPress && !data.pointerDrag) {
        ExitAll(data);
        lifted_.insert({q.pointerId, static_cast<int>(PointerButton::Left)});
    }
}

void EventSystem::HandleText(const Queued& q) {
    GameObject* target = selected_.get();
    // With nothing selected the input is dropped, not kept for a later selection.
    if (!target) return;
    std::vector<ITextInputHandler*> handlers;
    for (ITextInputHandler* h : target->GetComponents<ITextInputHandler>())
        if (EventDispatch::IsLive(dynamic_cast<const Component*>(h))) handlers.push_back(h);
    for (ITextInputHandler* h : handlers) {
        if (q.kind == Queued::Kind::Text)
            h->OnTextInput(q.text);
        else
            h->OnKey(q.key);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Select and deselect handlers run inside this call; a change they ask for is refused, which
    // keeps the two notifications paired and prevents endless recursion.
    if (selecting_) {
        Log::Warning("EventSystem: selection changed while selecting; ignored");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData e(this);
    if (GameObject* old = selected_.get())
        EventDispatch::Execute(old, e, &IDeselectHandler::OnDeselect);
    // Switched between the two events: OnDeselect still finds the old object selected, OnSelect
    // already finds the new one.
    selected_ = go;
    if (go) EventDispatch::Execute(go, e, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [key, data] : pointers_)
        if (key.first == pointerId && data.pointerEnter) return true;
    return false;
}

void EventSystem::RaycastAll(Vector2 position, std::vector<RaycastResult>& results) const {
    UIRaycast::RaycastAll(position, results, UISystem::Of(gameObject()->world()));
}

void EventSystem::Reflect(Fields& f) {
    // Only the settings are listed; the queue, pointers and selection are runtime state.
    f("pixelDragThreshold", pixelDragThreshold_)("multiClickTime", multiClickTime_)(
        "receiveDeviceInput", receiveDeviceInput_);
}

LUMORA_REGISTER_COMPONENT(engine::EventSystem);

}  // namespace engine
