// A slot's tab of the clothes popup: the selected tab grows its highlight and lifts and grows
// its icon; a new-content marker shows until the slot's tab has been opened once.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/SkinType.h"
#include "game/ui/widgets/Tabs.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class ClothesTabButton : public TabButton {
public:
    static constexpr float kSelectTime = 0.15f;
    static constexpr float kIconLift = 12.5f;
    static constexpr float kIconScale = 1.15f;

    engine::Ref<engine::RectTransform> selectRectTrans;
    engine::Ref<engine::RectTransform> iconRt;
    int selectActiveSizeY = 115;
    int selectInactiveSizeY = 100;
    engine::Ref<engine::GameObject> notif;
    SkinType skinType = SkinType::Shirt;

    void Init() override;
    // Selecting records the slot's tab as viewed for good.
    void SetSelected(bool isSelected, bool isInstant) override;

    void Reflect(engine::Fields& f) override;

private:
    void KillTweens();

    engine::Tween _height;
    engine::Tween _lift;
    engine::Tween _grow;
};

}  // namespace game
