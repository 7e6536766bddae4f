// Paces the floating notices of the play screen: at most one shows every showInterval seconds,
// the rest wait in order. Notices are pooled copies of their templates that go back to the pool
// when their animation completes.
#pragma once

#include <deque>
#include <functional>

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIFadeNotiBase;
class UIEarnMoneyFadeNoti;

class UIFadeNotiPanel : public LMBehaviour {
public:
    engine::Ref<engine::RectTransform> showPoint;
    float showInterval = 0.3f;
    engine::Ref<UIEarnMoneyFadeNoti> earnMoneyPrefab;

    void ShowEarnMoney(int value);
    // Shows now when nothing waits and the interval has passed, else queues the same show.
    void ShowCheck(UIFadeNotiBase* prefab, std::function<void(UIFadeNotiBase*)> onBeforeShow);
    void Show(UIFadeNotiBase* prefab, const std::function<void(UIFadeNotiBase*)>& onBeforeShow);
    void HandleCompleteShow(UIFadeNotiBase* notice);

    size_t waiting() const { return _delayShow.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    std::deque<std::function<void()>> _delayShow;
    float _delayShowTimer = 0;
};

}  // namespace game
