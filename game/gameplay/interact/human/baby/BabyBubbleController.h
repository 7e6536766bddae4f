// The thought bubbles of what the baby wants (milk or a bath), one for each of its resting
// postures.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/RenderAssets.h"
#include "game/gameplay/interact/human/baby/BabyPosture.h"

namespace game {

class Baby;
class MindBubble;

class BabyBubbleController : public engine::Behaviour {
public:
    engine::Ref<game::Baby> baby;
    engine::Ref<MindBubble> sittingMindBubble;
    engine::Ref<MindBubble> lieMindBubble;
    engine::AssetRef<engine::SpriteAsset> milkObjective;
    engine::AssetRef<engine::SpriteAsset> bathObjective;

    bool IsBubbling() const { return _isBubbling; }

    void StartBubbleMilk();
    void StartBubbleBath();
    void ShowBubbles();
    // The bubble of the baby's posture shows while bubbling (the argument is not needed).
    void UpdatePosture(BabyPosture posture);
    // Hidden until the next posture update.
    void HideBubbles();
    void StopBubbles();

    void Reflect(engine::Fields& f) override;

private:
    void Begin(const engine::AssetRef<engine::SpriteAsset>& icon);

    bool _isBubbling = false;
};

}  // namespace game
