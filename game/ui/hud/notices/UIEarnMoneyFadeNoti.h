// The "+amount" notice of money earned by a sale.
#pragma once

#include "engine/core/Ref.h"
#include "game/ui/hud/notices/UIFadeNotiBase.h"

namespace engine {
class Text;
}

namespace game {

class UIEarnMoneyFadeNoti : public UIFadeNotiBase {
public:
    engine::Ref<engine::RectTransform> mainContainer;
    engine::Ref<engine::Text> textValue;

    engine::RectTransform* MainContainer() override { return mainContainer.get(); }
    void SetValue(int value);

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
