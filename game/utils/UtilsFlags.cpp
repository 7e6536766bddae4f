/*
 * Sets, clears and tests single bits in 32-bit and 64-bit integers used as flag sets. The index
 * becomes a one-bit mask, and the work is done on the unsigned form so that the sign bit behaves
 * like the others. Indexes wrap around the width, which keeps the shift within its defined range.
 */
#include "game/utils/Utils.h"

#include <cstdint>

namespace game {

// Bit flags ------------------------------------------------------------------------------------

namespace {

// The index modulo the width, as a non-negative bit position.
unsigned BitIndex(int index, int width) {
    // The remainder takes the sign of the index: -1 % 32 is -1 and becomes bit 31, while 33
    // becomes bit 1.
    const int wrapped = index % width;
    return static_cast<unsigned>(wrapped < 0 ? wrapped + width : wrapped);
}

std::uint32_t Bit32(int index) {
    return std::uint32_t{1} << BitIndex(index, 32);
}
std::uint64_t Bit64(int index) {
    return std::uint64_t{1} << BitIndex(index, 64);
}

}  // namespace

int Utils::RaiseFlag(int flags, int index) {
    return static_cast<int>(static_cast<std::uint32_t>(flags) | Bit32(index));
}

int Utils::DownFlag(int flags, int index) {
    return static_cast<int>(static_cast<std::uint32_t>(flags) & ~Bit32(index));
}

bool Utils::CheckFlag(int flags, int index) {
    return (static_cast<std::uint32_t>(flags) & Bit32(index)) != 0;
}

std::int64_t Utils::RaiseFlagLong(std::int64_t flags, int index) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(flags) | Bit64(index));
}

std::int64_t Utils::DownFlagLong(std::int64_t flags, int index) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(flags) & ~Bit64(index));
}

bool Utils::CheckFlagLong(std::int64_t flags, int index) {
    return (static_cast<std::uint64_t>(flags) & Bit64(index)) != 0;
}

}  // namespace game
