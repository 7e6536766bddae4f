// The headless view of the analytics and the remote configuration: the last records the cloud
// analytics service wrote to analytics.jsonl, and the remote values in force with their origin.
#pragma once

#include "app/headless/PlayerDriver.h"

namespace lumora {

struct ServiceCommands {
    // A head line, then one line a record, oldest first:
    //   "analytics: the last 2 of analytics.jsonl"
    //   "  \"vantor_session_start\""
    //   "  user property level_reach = \"2\""
    static DriveAnswer Analytics(int count);
    // One line a key, in the order of registration:
    //   "remote: InterAdsCooldown = 60 (fetched)"
    //   "remote: AdsEnabled = true (default; the fetched 'maybe' was refused: ...)"
    static DriveAnswer Remote();
};

}  // namespace lumora
