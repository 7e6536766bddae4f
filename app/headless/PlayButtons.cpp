/*
 * Keeps a fixed table that ties button names to control paths, and answers lookups from it.
 * Several names may share one path, so a path does not lead back to a single name.
 */
#include "app/headless/PlayButtons.h"

#include <array>

#include "engine/input/NameMatch.h"

namespace lumora {

namespace {

// Eat, drink and toggle are faces of one button: the carried item decides what it does.
constexpr std::array<PlayButton, 10> kButtons{{
    {"interact", "<OnScreen>/interact"},
    {"throw", "<OnScreen>/throw"},
    {"use", "<OnScreen>/useSecondary"},
    {"eat", "<OnScreen>/useSecondary"},
    {"drink", "<OnScreen>/useSecondary"},
    {"toggle", "<OnScreen>/useSecondary"},
    {"changeClothes", "<OnScreen>/focusAction"},
    {"jump", "<OnScreen>/jump"},
    {"eject", "<OnScreen>/eject"},
    {"dig", "<OnScreen>/dig"},
}};

}  // namespace

std::span<const PlayButton> PlayButtons::All() {
    return kButtons;
}

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// deleted. "THROW" finds the same entry as "throw".
const PlayButton* PlayButtons::Find(std::string_view name) {
    for (const PlayButton& button : kButtons) {
        if (engine::EqualsIgnoreCase(button.name, name)) return &button;
    }
    return nullptr;
}

std::string PlayButtons::Names() {
    std::string names;
    for (const PlayButton& button : kButtons)
        names += (names.empty() ? "" : ", ") + std::string(button.name);
    return names;
}

}  // namespace lumora
