// Haptic feedback of the current world's device: a switch the player's settings turn on and off,
// and short taps the game asks for.
//
//   engine::Haptics::SetEnabled(settings.haptic);
//   engine::Haptics::Play(engine::HapticPreset::LightImpact);   // false while switched off
//
// A desktop has no vibration motor: every tap is only recorded (the latest kRecordCapacity with
// their game time and frame, and counts of all of them), for tests and the debug overlay.
#pragma once

#include <cstddef>
#include <deque>

#include "engine/base/EnumNames.h"
#include "engine/core/System.h"

namespace engine {

enum class HapticPreset {
    Selection,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Success,
    Warning,
    Failure
};
LUMORA_ENUM(HapticPreset, Selection, LightImpact, MediumImpact, HeavyImpact, Success, Warning,
            Failure)

struct HapticRecord {
    HapticPreset preset = HapticPreset::LightImpact;
    double time = 0;  // game time when it was asked for
    int frame = 0;
    bool played = false;  // false: haptics were switched off
};

// The haptics state of one world.
class HapticsState final : public System {
public:
    static constexpr std::size_t kRecordCapacity = 64;

    bool enabled = true;
    std::deque<HapticRecord> record;
    int playedCount = 0;
    int refusedCount = 0;
};

class Haptics {
public:
    // True without a world: nothing is switched off.
    static bool enabled();
    static void SetEnabled(bool enabled);
    // One tap of the preset; false (recorded as not played) while switched off or without a
    // world.
    static bool Play(HapticPreset preset);
    // The device's default vibration.
    static bool Vibrate() { return Play(HapticPreset::MediumImpact); }

    // The world's state, or null without a world (never made while the world tears down).
    static const HapticsState* state();
};

}  // namespace engine
