// The livestream's rising reactions: after 0.15 to 0.4 s, one emoji of a random template each
// time the spacing runs out, 0.15 to 1.6 s apart, or 0.15 to 0.4 s from 600 viewers on. Copies
// come from the pool under this object, spread across `spawnRange` either side.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace game {

class LivestreamEmoji;

class EmojiSpawn : public LMBehaviour {
public:
    static constexpr int kBusyViewers = 600;

    std::vector<engine::Ref<LivestreamEmoji>> emojiPrefabs;
    float spawnRange = 450;

    // Seconds until the next emoji.
    float NextSpawnIn() const { return _nextSpawnIn; }

    // Starts the stream again.
    void Init();
    // One emoji of a random template; null without templates.
    LivestreamEmoji* Spawn();
    static float CalculateSpawnSpacingTime(int viewers);

    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _streaming = false;
    float _nextSpawnIn = 0;
};

}  // namespace game
