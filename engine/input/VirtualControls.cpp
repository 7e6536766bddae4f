/*
 * Stores virtual controls by id, creating one on its first Set or Add and keeping the path given
 * then. Both writers update the button from the length of the new value. BeginFrame starts the
 * frame for the buttons and zeroes accumulating controls, while a set value lasts until it is
 * written again.
 */
#include "engine/input/VirtualControls.h"

namespace engine {

const VirtualControl* VirtualControls::Find(const std::string& id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : &it->second;
}

VirtualControl& VirtualControls::Get(const std::string& id, const std::string& path) {
    auto [it, made] = controls_.try_emplace(id);
    if (made) it->second.path = path;
    return it->second;
}

void VirtualControls::UpdateButton(VirtualControl& c, float pressPoint) {
    if (glm::length(c.value) >= pressPoint) {
        c.button.Press();
    } else {
        c.button.Release();
    }
}

void VirtualControls::Set(const std::string& id, const std::string& path, Vector2 value,
                          float pressPoint) {
    VirtualControl& c = Get(id, path);
    c.accumulates = false;
    c.value = value;
    UpdateButton(c, pressPoint);
}

void VirtualControls::Add(const std::string& id, const std::string& path, Vector2 delta,
                          float pressPoint) {
    VirtualControl& c = Get(id, path);
    // A value left by Set is no part of the sum: Set (1, 0) followed by Add (2, 3) gives (2, 3),
    // not (3, 3).
    if (!c.accumulates) c.value = Vector2{0, 0};
    c.accumulates = true;
    c.value += delta;
    UpdateButton(c, pressPoint);
}

void VirtualControls::BeginFrame() {
    for (auto& [id, c] : controls_) {
        c.button.BeginFrame();
        if (c.accumulates) {
            c.value = Vector2{0, 0};
            c.button.Clear();
        }
    }
}

void VirtualControls::ForEach(const std::function<void(const VirtualControl&)>& fn) const {
    for (const auto& [id, c] : controls_)
        fn(c);
}

}  // namespace engine
