/*
 * Spawns emojis on a countdown that starts once Init is called. When it runs out, Update draws the
 * next spacing from the current viewer count and takes one copy from the pool. The copy is placed
 * first and launched second, and it returns itself to the pool when its flight ends.
 */
#include "game/ui/popups/livestream/EmojiSpawn.h"

#include "engine/core/Fields.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/interact/interact_items/livestream/LivestreamController.h"
#include "game/ui/popups/livestream/LivestreamEmoji.h"

namespace game {

float EmojiSpawn::CalculateSpawnSpacingTime(int viewers) {
    return viewers < kBusyViewers ? engine::Random::Range(0.15f, 1.6f)
                                  : engine::Random::Range(0.15f, 0.4f);
}

void EmojiSpawn::Init() {
    _nextSpawnIn = engine::Random::Range(0.15f, 0.4f);
    _streaming = true;
}

void EmojiSpawn::Update() {
    if (!_streaming) return;
    _nextSpawnIn -= engine::Time::deltaTime();
    if (_nextSpawnIn > 0) return;
    // Without a livestream controller the count is 0, which gives the slower spacing.
    const int viewers =
        LivestreamController::HasInstance() ? LivestreamController::Instance()->View : 0;
    _nextSpawnIn = CalculateSpawnSpacingTime(viewers);
    Spawn();
}

LivestreamEmoji* EmojiSpawn::Spawn() {
    if (emojiPrefabs.empty()) return nullptr;
    // The integer range leaves out its upper bound, so the size is a valid limit for the index.
    LivestreamEmoji* original =
        emojiPrefabs[engine::Random::Range(0, static_cast<int>(emojiPrefabs.size()))].get();
    if (!original) return nullptr;
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(original->gameObject(), transform());
    auto* emoji = copy ? copy->GetComponent<LivestreamEmoji>() : nullptr;
    if (!emoji) return nullptr;
    // With a range of 450 the copy lands between -450 and 450 across, at height 0.
    const engine::Vector2 at{engine::Random::Range(-spawnRange, spawnRange), 0};
    if (emoji->RectTrans)
        emoji->RectTrans->SetAnchoredPosition(at);
    else
        copy->transform()->SetLocalPosition({at.x, at.y, 0});
    // Must follow the placement, since the flight starts from where the copy stands.
    emoji->Init();
    return emoji;
}

void EmojiSpawn::Reflect(engine::Fields& f) {
    f("emojiPrefabs", emojiPrefabs)("spawnRange", spawnRange);
}

LUMORA_REGISTER_COMPONENT(EmojiSpawn);
LUMORA_REGISTER_OPERATION(EmojiSpawn, Init);

}  // namespace game
