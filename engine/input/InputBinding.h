// What an action listens to: one control path, or a composite that makes a 2D vector of four
// controls ("2DVector": up, down, left, right; the sum is cut to length 1, so diagonals are not
// faster).
#pragma once

#include <string>

namespace engine {

class Fields;

struct InputBinding {
    static constexpr const char* kVector2Composite = "2DVector";

    std::string path;
    std::string composite;  // empty for a single control
    std::string up, down, left, right;

    static InputBinding Control(std::string path);
    static InputBinding Vector2D(std::string up, std::string down, std::string left,
                                 std::string right);

    bool isComposite() const { return !composite.empty(); }
    // Why the binding cannot be used; empty when it can.
    std::string Problem() const;

    // A binding that cannot be used is a load error at its place in the file.
    void Reflect(Fields& f);
};

}  // namespace engine
