// Random GUIDs in their standard text form: 36 characters, lower-case hex digits with hyphens
// ("3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0d"), version 4. They are drawn from the system's entropy,
// never from the game's seeded generator, so making one does not change the game's random
// sequence.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct Guid {
    static std::string NewGuid();
    // True for 32 hex digits in the 8-4-4-4-12 groups, either case, optionally in braces.
    static bool IsGuid(std::string_view text);
};

}  // namespace engine
