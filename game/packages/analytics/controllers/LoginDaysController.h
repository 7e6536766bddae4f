// How many days the player has played: a count that grows by one on the first start of a
// later UTC day, however many days passed ("days_playing", cache date "last_played_date").
#pragma once

#include "engine/base/DateTime.h"

namespace vantor::analytics {

class LoginDaysController {
public:
    static constexpr const char* DaysKey = "days_playing";
    static constexpr const char* DateKey = "last_played_date";  // "yyyy-MM-dd"

    // When at least one whole day lies between the cached date and `nowUtc`, adds 1 and caches
    // now; returns the count.
    int GetDaysPLaying(engine::DateTime nowUtc);
};

}  // namespace vantor::analytics
