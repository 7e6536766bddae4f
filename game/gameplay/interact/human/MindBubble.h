// The bubble over a character's head and the icon in it.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Image.h"

namespace game {

class MindBubble : public engine::Behaviour {
public:
    engine::Ref<engine::Image> iconImg;

    void SetIcon(const engine::AssetRef<engine::SpriteAsset>& icon);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
