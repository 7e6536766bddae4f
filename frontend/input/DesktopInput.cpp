/*
 * Translates SDL events into calls on an injector bound to one world. Handle sorts each event to a
 * key, mouse or touch method, which records what is held and forwards the change. The held sets
 * let a release be matched to a press the game really saw, and let ReleaseAll undo everything
 * still down. Stick movement is only recorded while events are handled; Flush sends it afterwards.
 * Nothing is forwarded until Attach has supplied a world.
 */
#include "frontend/input/DesktopInput.h"

#include <SDL_touch.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/EventSystem.h"
#include "frontend/input/KeyMap.h"

namespace frontend {

namespace {

std::optional<engine::MouseButton> ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return engine::MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return engine::MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return engine::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Scales points to pixels and flips y. In an 800x600 window with a 1600x1200 framebuffer, (100,
// 50) becomes (200, 1100). A zero window size falls back to a scale of 1 instead of dividing by
// zero.
engine::Vector2 PointerMapping::FromWindow(float x, float y) const {
    const float sx = windowSize.x > 0 ? framebufferSize.x / windowSize.x : 1;
    const float sy = windowSize.y > 0 ? framebufferSize.y / windowSize.y : 1;
    return {x * sx, framebufferSize.y - y * sy};
}

// For a 1600x1200 framebuffer, (0.25, 0.25) becomes (400, 900).
engine::Vector2 PointerMapping::FromNormalized(float x, float y) const {
    return {x * framebufferSize.x, (1 - y) * framebufferSize.y};
}

DesktopInput::DesktopInput(DesktopBindings bindings) : bindings_(std::move(bindings)) {}

void DesktopInput::SetBindings(DesktopBindings bindings) {
    // Must come before the swap: ReleaseAll finds the controls to let go through the old bindings.
    ReleaseAll();
    bindings_ = std::move(bindings);
}

void DesktopInput::Attach(engine::World* world) {
    // The old world gets its releases through the old injector, so this has to run before the
    // injector is reset.
    if (world_ && world != world_) ReleaseAll();
    world_ = world;
    injector_.reset();
    if (world) injector_.emplace(*world);
    heldKeys_.clear();
    heldButtons_.clear();
    touches_.clear();
    stick_ = sentStick_ = {0, 0};
    leftLooking_ = rightHeld_ = false;
}

void DesktopInput::Handle(const SDL_Event& e, const PointerMapping& mapping, bool overOverlay) {
    if (!injector_) return;
    switch (e.type) {
        case SDL_KEYDOWN:
            Key(e.key, true);
            break;
        case SDL_KEYUP:
            Key(e.key, false);
            break;
        case SDL_TEXTINPUT:
            injector_->TypeText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as touches
            MouseButton(e.button, mapping, overOverlay);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            MouseMotion(e.motion, mapping);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID || overOverlay) break;
            injector_->MouseScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(e.tfinger, mapping);
            break;
        default:
            break;
    }
}

// Handles one key change in three steps: the device key, the actions bound to it, then the stick,
// which is recomputed from the held set.
void DesktopInput::Key(const SDL_KeyboardEvent& e, bool down) {
    const engine::Key key = KeyFromScancode(e.keysym.scancode);
    if (key == engine::Key::None) return;
    if (e.repeat) {
        // Held keys repeat for text editing only: no new press.
        if (down && heldKeys_.count(key)) injector_->KeyRepeat(key);
        return;
    }
    if (down) {
        // A second press without a release is dropped, and so is a release of a key not held, such
        // as one already let go by ReleaseAll. Presses and releases therefore stay paired.
        if (!heldKeys_.insert(key).second) return;
        injector_->KeyDown(key);
    } else {
        if (!heldKeys_.erase(key)) return;
        injector_->KeyUp(key);
    }
    for (const ActionKey& a : bindings_.actions) {
        if (a.key != key) continue;
        if (!a.controlPath.empty()) {
            if (down)
                injector_->Press(a.controlPath);
            else
                injector_->Release(a.controlPath);
        }
        // A button that is not shown or not interactable ignores the key, as it ignores a
        // tap: the refusal is no fault of the player's.
        if (down && !a.button.empty()) (void)engine::ClickButton(a.button);
    }
    auto held = [&](engine::Key k1, engine::Key k2) {
        return heldKeys_.count(k1) > 0 || heldKeys_.count(k2) > 0;
    };
    using K = engine::Key;
    // Opposite keys cancel: A and D together give x = 0, and letting go of A leaves x = 1.
    engine::Vector2 v{
        (held(K::D, K::RightArrow) ? 1.0f : 0.0f) - (held(K::A, K::LeftArrow) ? 1.0f : 0.0f),
        (held(K::W, K::UpArrow) ? 1.0f : 0.0f) - (held(K::S, K::DownArrow) ? 1.0f : 0.0f)};
    // W and D give (1, 1), of length 1.41, which becomes about (0.71, 0.71), so diagonals push no
    // harder than a single key. A zero vector is not normalized, which would divide by zero.
    if (glm::length(v) > 1) v = glm::normalize(v);
    stick_ = v;
}

// Without an event system nothing counts as UI, so a left drag then looks around.
bool DesktopInput::OverUi(engine::Vector2 screen) const {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return false;
    std::vector<engine::RaycastResult> hits;
    es->RaycastAll(screen, hits);
    return !hits.empty();
}

void DesktopInput::MouseButton(const SDL_MouseButtonEvent& e, const PointerMapping& mapping,
                               bool overOverlay) {
    const auto button = ButtonOf(e.button);
    if (!button) return;
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    const int index = static_cast<int>(*button);
    // A press on the front-end's own panels is theirs; its release still goes to the game if
    // the game saw the press.
    if (down && overOverlay) return;
    // Drops the release of a press that was kept from the game.
    if (!down && !heldButtons_.count(index)) return;
    const engine::Vector2 p = mapping.FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
    // The position goes first, so the button event happens where the pointer is now.
    injector_->MouseMove(p);
    if (down) {
        heldButtons_.insert(index);
        injector_->MouseButtonDown(*button);
        // Decided once at the press and kept until release: a drag begun off the UI goes on
        // looking when it crosses a button, and one begun on the UI does not start looking.
        if (*button == engine::MouseButton::Left) leftLooking_ = !OverUi(p);
        if (*button == engine::MouseButton::Right) rightHeld_ = true;
    } else {
        heldButtons_.erase(index);
        injector_->MouseButtonUp(*button);
        if (*button == engine::MouseButton::Left) leftLooking_ = false;
        if (*button == engine::MouseButton::Right) rightHeld_ = false;
    }
}

void DesktopInput::MouseMotion(const SDL_MouseMotionEvent& e, const PointerMapping& mapping) {
    injector_->MouseMove(mapping.FromWindow(static_cast<float>(e.x), static_cast<float>(e.y)));
    if (!looking()) return;
    const float s = bindings_.lookSensitivity;
    // The maximum with 1 guards the division against a zero window size. With a scale of 2 and
    // sensitivity 1, a move of (5, 3) points looks by (10, -6).
    const engine::Vector2 scale =
        mapping.framebufferSize / glm::max(mapping.windowSize, engine::Vector2(1));
    // Window y grows downwards; the pad's grows upwards.
    injector_->Look(
        {static_cast<float>(e.xrel) * scale.x * s, -static_cast<float>(e.yrel) * scale.y * s});
}

// Maps SDL's finger id to a small touch id. An unknown finger gets -1 unless `create` is set, so
// moves and releases without a recorded touch are ignored.
int DesktopInput::TouchId(SDL_FingerID finger, bool create) {
    auto it = touches_.find(finger);
    if (it != touches_.end()) return it->second;
    if (!create) return -1;
    // The lowest id not in use, as a phone numbers its fingers.
    auto used = [&](int candidate) {
        for (const auto& [f, inUse] : touches_)
            if (inUse == candidate) return true;
        return false;
    };
    int id = 0;
    // With ids 0 and 2 in use the new finger gets 1.
    while (used(id))
        ++id;
    touches_[finger] = id;
    return id;
}

void DesktopInput::Finger(const SDL_TouchFingerEvent& e, const PointerMapping& mapping) {
    const engine::Vector2 p = mapping.FromNormalized(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
        injector_->TouchBegan(TouchId(e.fingerId, true), p);
        return;
    }
    const int id = TouchId(e.fingerId, false);
    if (id < 0) return;
    if (e.type == SDL_FINGERMOTION) {
        injector_->TouchMoved(id, p);
    } else {
        injector_->TouchEnded(id, p);
        // Erased only after the end is sent, which frees the id for the next finger.
        touches_.erase(e.fingerId);
    }
}

void DesktopInput::Flush() {
    // Comparing with the last value sent means several key changes in one frame cause at most one
    // stick call, and none if they cancel out.
    if (!injector_ || stick_ == sentStick_) return;
    injector_->MoveStick(stick_, bindings_.stickPath);
    sentStick_ = stick_;
}

// Lets go of keys with their bound controls, then mouse buttons, then touches. The held records
// are emptied, so later releases from the window find nothing to match.
void DesktopInput::ReleaseAll() {
    if (!injector_) return;
    for (engine::Key key : heldKeys_) {
        injector_->KeyUp(key);
        for (const ActionKey& a : bindings_.actions)
            if (a.key == key && !a.controlPath.empty()) injector_->Release(a.controlPath);
    }
    heldKeys_.clear();
    for (int b : heldButtons_)
        injector_->MouseButtonUp(static_cast<engine::MouseButton>(b));
    heldButtons_.clear();
    for (const auto& [finger, id] : touches_)
        injector_->TouchCanceled(id);
    touches_.clear();
    leftLooking_ = rightHeld_ = false;
    stick_ = {0, 0};
    // Sends the centred stick at once instead of waiting for the next frame; does nothing if it
    // was already centred.
    Flush();
}

}  // namespace frontend
