// Per-level play statistics; kept in the save so older documents keep their form.
#pragma once

namespace game {

struct LevelWinRateData {
    int playCount = 0;
    bool winRateTracked = false;

    template <class Self, class Archive>
    static void Members(Self& self, Archive& a) {
        a("playCount", self.playCount);
        a("winRateTracked", self.winRateTracked);
    }
};

}  // namespace game
