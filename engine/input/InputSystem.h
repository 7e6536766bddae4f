// The input devices and enabled actions of one world. Events from the window, a bot or a script
// are queued through InputInjector and applied at FrameStage::Input, in order: a press queued
// since the last frame is this frame's press, and a press and release queued together count as
// both. Actions hear each button change on its own, so a quick tap still starts, performs and
// cancels them; moves and deltas are read once all of the frame's events are in.
//
// Devices come and go: a world starts with none, and the first event for a device brings it.
// Typed text and key repeats come from the keyboard: they bring it but change no key.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/input/ControlPath.h"
#include "engine/input/ControlSample.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PointerInput.h"
#include "engine/input/Touchscreen.h"
#include "engine/input/TypedInput.h"
#include "engine/input/VirtualControls.h"

namespace engine {

class InputAction;
class World;

class InputSystem : public System {
public:
    explicit InputSystem(World& world);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current world's input, or null when there is no world or it has none yet.
    static InputSystem* Find();
    // The current world's input, made on first use; null without a current world.
    static InputSystem* Get();

    Keyboard* keyboard() const { return keyboard_.get(); }
    Mouse* mouse() const { return mouse_.get(); }
    Touchscreen* touchscreen() const { return touchscreen_.get(); }
    Keyboard& AddKeyboard();
    Mouse& AddMouse();
    Touchscreen& AddTouchscreen();
    // Gone at once; events still queued for it are dropped.
    void RemoveKeyboard() { keyboard_.reset(); }
    void RemoveMouse() { mouse_.reset(); }
    void RemoveTouchscreen() { touchscreen_.reset(); }

    // Applied at the next update. Events of an absent device bring it.
    void Queue(InputEvent event);
    std::size_t queuedCount() const { return queue_.size(); }
    // Raised as each mouse or touch event is queued.
    Event<const PointerInput&> pointerQueued;
    // Raised as each typed text and key press (repeats too) is queued, in the same order as
    // the pointer events, so the UI edits and clicks in the order the player did.
    Event<const TypedInput&> typedQueued;

    static constexpr SystemSlot kSlot = SystemSlot::InputDevices;

    void OnStage(FrameStage stage, World& world) override;
    // The input update: the Input stage runs it once a frame.
    void Update();
    // Updates so far; "this frame" means since the last one.
    int updateCount() const { return updateCount_; }
    // Unscaled time of the last update.
    double updateTime() const { return updateTime_; }

    ControlSample Sample(const ControlPath& control) const;
    const VirtualControls& virtualControls() const { return virtual_; }

    // A control's value counts as pressed from this length on, and as released below
    // releasePoint() (three quarters of it).
    float pressPoint() const { return pressPoint_; }
    float releasePoint() const { return pressPoint_ * 0.75f; }
    void SetPressPoint(float value);

    // The touch that presses of "<Touchscreen>/primaryTouch/press" by path make (InputInjector).
    bool pathTouchDown() const { return pathTouchDown_; }
    void SetPathTouchDown(bool down) { pathTouchDown_ = down; }
    Vector2 pathTouchPosition() const { return pathTouchPosition_; }
    void SetPathTouchPosition(Vector2 position) { pathTouchPosition_ = position; }

    // Enabled actions (InputAction::Enable and Disable call these).
    void Register(InputAction* action);
    void Unregister(InputAction* action);
    int actionCount() const;

private:
    // The control id whose button state the event changed, or empty.
    std::string Apply(const InputEvent& e);
    void EvaluateActions(const std::string* controlId, bool initialOnly);

    World& world_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<Mouse> mouse_;
    std::unique_ptr<Touchscreen> touchscreen_;
    VirtualControls virtual_;
    std::vector<InputEvent> queue_;
    Vector2 queuedMousePosition_{0, 0};  // where the queued moves leave the mouse
    bool pathTouchDown_ = false;
    Vector2 pathTouchPosition_{0, 0};
    std::vector<InputAction*> actions_;
    int iterating_ = 0;
    int updateCount_ = 0;
    double updateTime_ = 0;
    float pressPoint_ = 0.5f;
};

}  // namespace engine
