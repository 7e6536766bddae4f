/*
 * Sends values to a control path through an injector made for each send, and keeps in holding_
 * whether the last accepted value was other than zero. That flag decides whether a path change or
 * a disable has to send zero.
 */
#include "engine/input/OnScreenControl.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"

namespace engine {

void OnScreenControl::SetControlPath(std::string path) {
    if (path == controlPath_) return;
    // Comes before the assignment because the zero goes to whatever controlPath_ names at that
    // moment.
    if (holding_) SentDefaultValueToControl();
    controlPath_ = std::move(path);
}

bool OnScreenControl::SendValueToControl(Vector2 value) {
    World* world = gameObject() ? gameObject()->world() : nullptr;
    if (!world) return false;
    if (controlPath_.empty()) {
        Log::Warning("Input: on-screen control '" + name() + "' has no control path");
        return false;
    }
    InputInjector injector(*world);
    if (!injector.SetValue(controlPath_, value)) return false;
    // Reached once the injector has accepted the value; a refused one leaves the flag as it was.
    holding_ = value != Vector2{0, 0};
    return true;
}

void OnScreenControl::SentDefaultValueToControl() {
    if (controlPath_.empty()) {
        holding_ = false;
        return;
    }
    SendValueToControl(Vector2{0, 0});
    // Cleared even when the send fails, for example without a world.
    holding_ = false;
}

void OnScreenControl::OnDisable() {
    if (holding_) SentDefaultValueToControl();
}

void OnScreenControl::Reflect(Fields& f) {
    f("controlPath", controlPath_);
}

}  // namespace engine
