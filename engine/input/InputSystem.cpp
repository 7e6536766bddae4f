/*
 * Holds a world's input devices, the queue of events waiting for them and the list of enabled
 * actions to evaluate. Queue makes the device an event needs, stores the event and tells pointer
 * and typing listeners at once. Update runs at the Input stage of a frame: it starts a new frame
 * on the devices, applies the events in order and evaluates the actions after each button change
 * and once more at the end. Actions read the resulting state through Sample. Callbacks may
 * register, unregister or queue during an update, and the walk over the actions is built to bear
 * that.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"
#include "engine/input/NameMatch.h"

namespace engine {

namespace {

bool IsMouseEvent(InputEvent::Kind k) {
    using K = InputEvent::Kind;
    return k == K::MouseButtonDown || k == K::MouseButtonUp || k == K::MouseMove ||
           k == K::MouseMoveBy || k == K::MouseScroll;
}

bool IsTouchEvent(InputEvent::Kind k) {
    using K = InputEvent::Kind;
    return k == K::TouchBegan || k == K::TouchMoved || k == K::TouchEnded || k == K::TouchCanceled;
}

// Control ids are lower-case here, in MouseButtonId and in Apply, and are what InputAction::Uses
// is asked about.
const std::string kTouchPressId = "<touchscreen>/primarytouch/press";

std::string MouseButtonId(MouseButton b) {
    switch (b) {
        case MouseButton::Left:
            return "<mouse>/leftbutton";
        case MouseButton::Right:
            return "<mouse>/rightbutton";
        case MouseButton::Middle:
            return "<mouse>/middlebutton";
    }
    return {};
}

ControlSample FromButton(const ButtonControl& b) {
    ControlSample s;
    s.value = b.isPressed() ? Vector2{1, 0} : Vector2{0, 0};
    s.isPressed = b.isPressed();
    s.pressedThisFrame = b.wasPressedThisFrame();
    s.releasedThisFrame = b.wasReleasedThisFrame();
    // Tells a control at rest from one whose device does not exist, for which Sample returns a
    // default sample.
    s.available = true;
    return s;
}

// A plain vector is pressed by its length alone and keeps no history, so the two this-frame flags
// stay at their defaults.
ControlSample FromVector(Vector2 v, float pressPoint) {
    ControlSample s;
    s.value = v;
    s.isPressed = glm::length(v) >= pressPoint;
    s.available = true;
    return s;
}

}  // namespace

InputSystem::InputSystem(World& world) : world_(world) {}

InputSystem::~InputSystem() {
    // The system does not own the actions, and they may live longer than it does, so each one
    // still registered is told to let go.
    for (InputAction* action : actions_) {
        if (action) action->DetachFromSystem();
    }
    actions_.clear();
}

InputSystem* InputSystem::Find() {
    World* world = World::Current();
    return world ? world->FindSystem<InputSystem>() : nullptr;
}

// Makes the system when the world has none, where Find returns null; with no current world both
// return null.
InputSystem* InputSystem::Get() {
    World* world = World::Current();
    return world ? &world->GetSystem<InputSystem>() : nullptr;
}

Keyboard& InputSystem::AddKeyboard() {
    if (!keyboard_) keyboard_ = std::make_unique<Keyboard>();
    return *keyboard_;
}

Mouse& InputSystem::AddMouse() {
    if (!mouse_) {
        mouse_ = std::make_unique<Mouse>();
        // The position that Queue keeps starts afresh together with the new mouse.
        queuedMousePosition_ = Vector2{0, 0};
    }
    return *mouse_;
}

Touchscreen& InputSystem::AddTouchscreen() {
    if (!touchscreen_) touchscreen_ = std::make_unique<Touchscreen>();
    return *touchscreen_;
}

void InputSystem::SetPressPoint(float value) {
    // Zero must be refused because FromVector compares with >=, so a control at rest, of length 0,
    // would count as pressed.
    if (!std::isfinite(value) || value <= 0) {
        Log::Warning("Input: the press point must be a positive number; it stays " +
                     std::to_string(pressPoint_));
        return;
    }
    pressPoint_ = value;
}

// Listeners hear the event during this call, but device state and actions change only at the next
// Update.
void InputSystem::Queue(InputEvent event) {
    using K = InputEvent::Kind;
    const bool keyboard = event.kind == K::KeyDown || event.kind == K::KeyUp ||
                          event.kind == K::KeyRepeat || event.kind == K::Text;
    if (keyboard) AddKeyboard();
    if (IsMouseEvent(event.kind)) AddMouse();
    if (IsTouchEvent(event.kind)) AddTouchscreen();

    TypedInput typed;
    bool isTyped = false;
    PointerInput pointer;
    // Starts true because most cases below are pointer events; the others clear it.
    bool isPointer = true;
    switch (event.kind) {
        case K::MouseButtonDown:
        case K::MouseButtonUp:
            pointer.action = event.kind == K::MouseButtonDown ? PointerInput::Action::Down
                                                              : PointerInput::Action::Up;
            pointer.button = event.button;
            pointer.position = queuedMousePosition_;
            break;
        case K::MouseMove:
            // Runs ahead of mouse_, which moves only in Update. After a move to {10, 20} and one
            // by {5, 0}, a button queued in the same frame reports {15, 20}.
            queuedMousePosition_ = event.value;
            pointer.position = queuedMousePosition_;
            break;
        case K::MouseMoveBy:
            queuedMousePosition_ += event.value;
            pointer.position = queuedMousePosition_;
            break;
        case K::MouseScroll:
            pointer.action = PointerInput::Action::Scroll;
            pointer.position = queuedMousePosition_;
            pointer.scroll = event.value;
            break;
        case K::TouchBegan:
        case K::TouchMoved:
        case K::TouchEnded:
        case K::TouchCanceled:
            pointer.action = event.kind == K::TouchBegan   ? PointerInput::Action::Down
                             : event.kind == K::TouchMoved ? PointerInput::Action::Move
                             : event.kind == K::TouchEnded ? PointerInput::Action::Up
                                                           : PointerInput::Action::Cancel;
            pointer.pointerId = event.touchId;
            pointer.position = event.value;
            break;
        case K::KeyDown:
        case K::KeyRepeat:
            isPointer = false;
            isTyped = true;
            typed.key = event.key;
            typed.repeat = event.kind == K::KeyRepeat;
            break;
        case K::Text:
            isPointer = false;
            isTyped = true;
            typed.text = event.text;
            break;
        // Key releases and virtual controls have no listener here and are only queued.
        default:
            isPointer = false;
            break;
    }
    // The event is moved away here, so pointer and typed were filled in before. Storing it before
    // the listeners run also keeps order: whatever they queue comes after it.
    queue_.push_back(std::move(event));
    if (isPointer) pointerQueued.Invoke(pointer);
    if (isTyped) typedQueued.Invoke(typed);
}

void InputSystem::OnStage(FrameStage stage, World&) {
    if (stage == FrameStage::Input) Update();
}

void InputSystem::Update() {
    ++updateCount_;
    // One time stamp serves the touches that begin or end in this update.
    updateTime_ = world_.time().unscaledTime;
    // Devices start their frame before events are applied, so that presses and movement applied
    // below belong to this frame.
    if (keyboard_) keyboard_->BeginFrame();
    if (mouse_) mouse_->BeginFrame();
    if (touchscreen_) touchscreen_->BeginFrame();
    virtual_.BeginFrame();

    // Actions enabled since the last update look at the state they were enabled in first.
    EvaluateActions(nullptr, true);

    std::vector<InputEvent> events;
    // Events that a callback queues go into the emptied queue_ and wait for the next update; they
    // cannot disturb this loop or keep it running forever.
    events.swap(queue_);
    for (const InputEvent& e : events) {
        const std::string changed = Apply(e);
        // Evaluated after each event rather than once at the end, so a button pressed and released
        // in the same update is seen in both states.
        if (!changed.empty()) EvaluateActions(&changed, false);
    }
    // Catches what gave no id above, such as mouse moves, scrolls and virtual deltas, and lets
    // actions look again in a frame without events.
    EvaluateActions(nullptr, false);
}

// Changes the device state and returns the id of the control whose actions must be evaluated right
// away, or an empty string when that can wait for the closing pass of Update.
std::string InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp: {
            ButtonControl* key = keyboard_ ? keyboard_->mutableKey(e.key) : nullptr;
            if (!key) return {};
            // Press and Release tell whether anything changed, so a repeated KeyDown for a held
            // key returns no id and starts no evaluation.
            const bool changed = e.kind == K::KeyDown ? key->Press() : key->Release();
            return changed ? "<keyboard>/" + ToLower(KeyControlName(e.key)) : std::string();
        }
        case K::KeyRepeat:
        case K::Text:
            return {};  // heard by text editing as they were queued; no key changes
        case K::MouseButtonDown:
        case K::MouseButtonUp: {
            ButtonControl* b = mouse_ ? mouse_->mutableButton(e.button) : nullptr;
            if (!b) return {};
            const bool changed = e.kind == K::MouseButtonDown ? b->Press() : b->Release();
            return changed ? MouseButtonId(e.button) : std::string();
        }
        case K::MouseMove:
            if (mouse_) mouse_->MoveTo(e.value);
            return {};
        case K::MouseMoveBy:
            if (mouse_) mouse_->MoveBy(e.value);
            return {};
        case K::MouseScroll:
            if (mouse_) mouse_->AddScroll(e.value);
            return {};
        case K::TouchBegan:
        case K::TouchMoved:
        case K::TouchEnded:
        case K::TouchCanceled: {
            if (!touchscreen_) return {};
            Touchscreen& t = *touchscreen_;
            // Taken before the event so that the two states can be compared: a second finger that
            // leaves press() as it was returns no id.
            const bool wasHeld = t.press().isPressed();
            bool fits = false;
            if (e.kind == K::TouchBegan) fits = t.Began(e.touchId, e.value, updateTime_);
            if (e.kind == K::TouchMoved) fits = t.Moved(e.touchId, e.value);
            if (e.kind == K::TouchEnded) fits = t.Ended(e.touchId, e.value, updateTime_);
            if (e.kind == K::TouchCanceled) fits = t.Canceled(e.touchId);
            // Reached, for example, by a TouchEnded whose id never began; the event changes no
            // action.
            if (!fits) {
                Log::Warning("Input: touch " + std::to_string(e.touchId) + " " +
                             (e.kind == K::TouchBegan
                                  ? std::string("began again while on the screen (or too many "
                                                "fingers)")
                                  : std::string("is not on the screen")) +
                             "; the event is dropped");
                return {};
            }
            return wasHeld != t.press().isPressed() ? kTouchPressId : std::string();
        }
        case K::ControlValue:
            virtual_.Set(e.id, e.path, e.value, pressPoint_);
            // Returned even when the value is the same as before, unlike for keys and buttons.
            return e.id;
        case K::ControlDelta:
            virtual_.Add(e.id, e.path, e.value, pressPoint_);
            return {};
    }
    return {};
}

// Reads the state as it is now, so during Update the result depends on how many events have been
// applied. A missing device, or a virtual control not found by its id, gives a default sample
// without available set.
ControlSample InputSystem::Sample(const ControlPath& c) const {
    switch (c.device) {
        case ControlDevice::Keyboard:
            return keyboard_ ? FromButton(keyboard_->key(c.key)) : ControlSample{};
        case ControlDevice::Mouse: {
            if (!mouse_) return {};
            switch (c.mouse) {
                case MouseControl::LeftButton:
                    return FromButton(mouse_->leftButton());
                case MouseControl::RightButton:
                    return FromButton(mouse_->rightButton());
                case MouseControl::MiddleButton:
                    return FromButton(mouse_->middleButton());
                case MouseControl::Position:
                    return FromVector(mouse_->position(), pressPoint_);
                case MouseControl::Delta:
                    return FromVector(mouse_->delta(), pressPoint_);
                case MouseControl::Scroll:
                    return FromVector(mouse_->scroll(), pressPoint_);
            }
            return {};
        }
        case ControlDevice::Touchscreen: {
            if (!touchscreen_) return {};
            switch (c.touch) {
                case TouchControl::Press:
                    return FromButton(touchscreen_->press());
                case TouchControl::Position:
                    return FromVector(touchscreen_->position(), pressPoint_);
                case TouchControl::Delta:
                    return FromVector(touchscreen_->delta(), pressPoint_);
            }
            return {};
        }
        case ControlDevice::Virtual: {
            const VirtualControl* v = virtual_.Find(c.id);
            if (!v) return {};
            // Built by hand because a virtual control has both a vector value and button history,
            // which FromButton and FromVector would each keep only half of.
            ControlSample s;
            s.value = v->value;
            s.isPressed = v->button.isPressed();
            s.pressedThisFrame = v->button.wasPressedThisFrame();
            s.releasedThisFrame = v->button.wasReleasedThisFrame();
            s.available = true;
            return s;
        }
    }
    return {};
}

void InputSystem::Register(InputAction* action) {
    // A second registration is ignored; otherwise the action would be evaluated twice in each
    // pass.
    if (!action || std::find(actions_.begin(), actions_.end(), action) != actions_.end()) return;
    actions_.push_back(action);
}

void InputSystem::Unregister(InputAction* action) {
    auto it = std::find(actions_.begin(), actions_.end(), action);
    if (it == actions_.end()) return;
    // Erasing during a walk would shift the later actions down by one, and the walk would skip the
    // one that follows.
    if (iterating_ > 0) {
        *it = nullptr;  // compacted once the walk is over
    } else {
        actions_.erase(it);
    }
}

int InputSystem::actionCount() const {
    // Slots emptied during a walk are not counted.
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(),
                                          [](const InputAction* a) { return a != nullptr; }));
}

// Works in three ways: initialOnly takes the actions that wait for their first check, a controlId
// takes those that use that control, and a null controlId without initialOnly takes them all.
void InputSystem::EvaluateActions(const std::string* controlId, bool initialOnly) {
    // A count rather than a flag, so that if a callback starts another walk, the inner one does
    // not compact the list under the outer one.
    ++iterating_;
    // Actions enabled by a callback during this walk wait for the next update.
    const std::size_t n = actions_.size();
    // Walks by index because a callback may register an action, and the growing vector could
    // invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        InputAction* action = actions_[i];
        // An earlier callback in this walk may have unregistered the action.
        if (!action) continue;
        if (initialOnly) {
            if (action->needsInitialCheck()) action->Evaluate(true);
            continue;
        }
        if (controlId && !action->Uses(*controlId)) continue;
        action->Evaluate(false);
    }
    // Only the outermost walk removes the emptied slots.
    if (--iterating_ == 0) std::erase(actions_, nullptr);
}

}  // namespace engine
