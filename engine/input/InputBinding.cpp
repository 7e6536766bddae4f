/*
 * Builds bindings for one control or for a four-way composite, and tells whether a binding can be
 * used. Problem holds the rules, and Reflect turns its answer into a load error. Bindings built in
 * code by Control or Vector2D are not checked here.
 */
#include "engine/input/InputBinding.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/input/ControlPath.h"

namespace engine {

InputBinding InputBinding::Control(std::string path) {
    InputBinding b;
    b.path = std::move(path);
    return b;
}

InputBinding InputBinding::Vector2D(std::string up, std::string down, std::string left,
                                    std::string right) {
    InputBinding b;
    b.composite = kVector2Composite;
    b.up = std::move(up);
    b.down = std::move(down);
    b.left = std::move(left);
    b.right = std::move(right);
    return b;
}

// Stops at the first problem, so a binding with two bad parts names one of them.
std::string InputBinding::Problem() const {
    std::string why;
    if (!isComposite()) {
        if (path.empty()) return "the binding names no control path";
        if (!ParseControlPath(path, &why)) return why;
        return {};
    }
    // This comparison minds case, so "2dvector" is unknown.
    if (composite != kVector2Composite) {
        return "unknown composite '" + composite + "' (known: " + kVector2Composite + ")";
    }
    if (!path.empty()) return "a composite binding takes its controls in up, down, left, right";
    const std::pair<const char*, const std::string*> parts[] = {
        {"up", &up}, {"down", &down}, {"left", &left}, {"right", &right}};
    // One direction is enough: a composite with only left and right passes, but one with four
    // empty parts does not.
    bool any = false;
    for (const auto& [name, part] : parts) {
        if (part->empty()) continue;
        any = true;
        // The part's name goes in front, as in "left: ...", because the parser sees only the path
        // and cannot tell which of the four it was.
        if (!ParseControlPath(*part, &why)) return std::string(name) + ": " + why;
    }
    if (!any) return "the composite binding names none of up, down, left, right";
    return {};
}

void InputBinding::Reflect(Fields& f) {
    f("path", path)("composite", composite)("up", up)("down", down)("left", left)("right", right);
    if (f.reading()) {
        const std::string why = Problem();
        if (!why.empty()) f.Error(f.path(), why);
    }
}

}  // namespace engine
