// The highest level the player reached ("level_reach", 1 until stored).
#pragma once

namespace vantor::analytics {

class LevelReachController {
public:
    static constexpr const char* Key = "level_reach";

    int LevelReach() const;
    void SetLevelReach(int level);
};

}  // namespace vantor::analytics
