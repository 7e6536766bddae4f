/*
 * Turns each money event into a pooled notice, shown at once or queued as a ready-made call.
 * ShowCheck decides which, Update releases the queue one call at a time, and Show spawns, fills
 * and starts the copy. The same timer spaces both routes, and completion returns the copy to the
 * pool.
 */
#include "game/ui/hud/notices/UIFadeNotiPanel.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/hud/notices/UIEarnMoneyFadeNoti.h"
#include "game/utils/AudioAssistant.h"

namespace game {

void UIFadeNotiPanel::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnShowEarnMoneyFadeNoti.Add(this, &UIFadeNotiPanel::ShowEarnMoney);
}

// The queue and timer are left as they are, so waiting notices resume later; money earned
// meanwhile raises no notice here.
void UIFadeNotiPanel::OnDisable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->OnShowEarnMoneyFadeNoti.Remove(this, &UIFadeNotiPanel::ShowEarnMoney);
}

// The pacing runs as the panel's own update, so it goes on whenever the panel is enabled again.
void UIFadeNotiPanel::Update() {
    // With an interval of 0.3 and frames of 0.2, the timer goes to 0.1, then -0.1, and the third
    // update shows the next notice.
    if (_delayShowTimer > 0) {
        _delayShowTimer -= engine::Time::deltaTime();
        return;
    }
    if (_delayShow.empty()) return;
    _delayShowTimer = showInterval;
    // Taken off the queue before it runs, so the call may itself queue another notice.
    std::function<void()> next = std::move(_delayShow.front());
    _delayShow.pop_front();
    next();
}

void UIFadeNotiPanel::ShowEarnMoney(int value) {
    ShowCheck(earnMoneyPrefab.get(), [value](UIFadeNotiBase* notice) {
        if (auto* money = dynamic_cast<UIEarnMoneyFadeNoti*>(notice)) money->SetValue(value);
    });
}

void UIFadeNotiPanel::ShowCheck(UIFadeNotiBase* prefab,
                                std::function<void(UIFadeNotiBase*)> onBeforeShow) {
    // The template is looked up when the show runs, perhaps much later; if it is null by then,
    // Show does nothing.
    engine::Ref<UIFadeNotiBase> kept(prefab);
    auto show = [this, kept, before = std::move(onBeforeShow)] { Show(kept.get(), before); };
    // The queue is checked too: the timer may have run out before Update releases the oldest
    // entry, and a newcomer must not overtake it.
    if (_delayShowTimer <= 0 && _delayShow.empty()) {
        _delayShowTimer = showInterval;
        show();
    } else {
        _delayShow.push_back(std::move(show));
    }
}

void UIFadeNotiPanel::Show(UIFadeNotiBase* prefab,
                           const std::function<void(UIFadeNotiBase*)>& onBeforeShow) {
    if (!prefab) return;
    engine::GameObject* copy = engine::ObjectPool::Get().Spawn(
        prefab->gameObject(), showPoint ? showPoint->transform() : Transform());
    auto* notice = copy ? copy->GetComponent<UIFadeNotiBase>() : nullptr;
    if (!notice) return;
    // A reused copy may still sit where its last animation left it.
    if (engine::RectTransform* box = notice->MainContainer()) box->SetAnchoredPosition({0, 0});
    // Filled before the animation starts, so the old amount does not flash up.
    if (onBeforeShow) onBeforeShow(notice);
    notice->Show([this](UIFadeNotiBase* done) { HandleCompleteShow(done); });
    AudioAssistant::Shot(TypeSound::EarnMoney);
}

void UIFadeNotiPanel::HandleCompleteShow(UIFadeNotiBase* notice) {
    if (notice) engine::ObjectPool::Get().Despawn(notice->gameObject());
}

void UIFadeNotiPanel::Reflect(engine::Fields& f) {
    f("showPoint", showPoint)("showInterval", showInterval)("earnMoneyPrefab", earnMoneyPrefab);
}

LUMORA_REGISTER_COMPONENT(game::UIFadeNotiPanel);

}  // namespace game
