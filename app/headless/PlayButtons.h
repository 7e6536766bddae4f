// The play screen's controls by name and the on-screen control path each one presses. Until the
// play screen exists these are the paths its buttons will send.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lumora {

struct PlayButton {
    std::string_view name;         // "interact"
    std::string_view controlPath;  // "<OnScreen>/interact"
};

struct PlayButtons {
    static std::span<const PlayButton> All();
    // The control by name (any case); null when there is none.
    static const PlayButton* Find(std::string_view name);
    // "interact, throw, ..." for messages.
    static std::string Names();
};

}  // namespace lumora
