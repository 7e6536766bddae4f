// Shows and hides a character's thought bubble with the icon of what it asks for.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/SerializedDictionary.h"
#include "game/gameplay/interact/human/BubbleType.h"
#include "game/gameplay/interact/human/MindBubble.h"

namespace game {

class NpcBubbleController : public engine::Behaviour {
public:
    engine::Ref<MindBubble> mindBubble;
    SerializedDictionary<BubbleType, engine::AssetRef<engine::SpriteAsset>> bubbleSprites;

    // A type without an icon shows the bubble with the icon it had.
    void ShowBubble(BubbleType type);
    void HideBubble();
    bool IsShown() const;

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
