/*
 * Carries the player from a finished level into the next through a chain of fades and waits.
 * OnAppear runs Init, whose fade-in ends in LoadNextLevel, and that starts the Reload routine.
 * _reloading admits one reload at a time, and _uncovered carries the end of the fade-out from the
 * tween's callback to the waiting routine.
 */
#include "game/ui/panels/ScreenLevelComplete.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/AnalyticManager.h"
#include "game/GameManager.h"
#include "game/SceneIndex.h"
#include "game/TutFunnelParam.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/panels/PanelInstance.h"
#include "game/utilities/Yielders.h"

namespace game {

ScreenLevelComplete* ScreenLevelComplete::Instance() {
    return PanelInstance<ScreenLevelComplete>::Get();
}

void ScreenLevelComplete::Show() {
    if (auto* panel = PanelInstance<ScreenLevelComplete>::New(UiPanelType::ScreenLevelComplete))
        panel->OnAppear();
}

void ScreenLevelComplete::OnAppear() {
    UIPanel::OnAppear();
    PanelInstance<ScreenLevelComplete>::Set(this);
    Init();
}

void ScreenLevelComplete::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<ScreenLevelComplete>::Clear(this);
}

void ScreenLevelComplete::Init() {
    engine::Ref<ScreenLevelComplete> self(this);
    if (canvasGroup) {
        engine::CanvasGroup* group = canvasGroup.get();
        // Stops a fade left from an earlier appearance, whose callback could otherwise start the
        // reload before the cover is opaque.
        engine::Tweens::KillTweensOf(group);
        group->SetAlpha(0);
        engine::UITweens::Fade(group, 1, kFadeTime).OnCompleted([self] {
            if (self) self->LoadNextLevel();
        });
    }
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onLevelComplete.Invoke();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::ShowLevelComplete);
    // Without a group there is no fade whose end could start the reload, so it starts here, after
    // the event and the funnel step have gone out.
    if (!canvasGroup) LoadNextLevel();
}

void ScreenLevelComplete::LoadNextLevel() {
    // One reload at a time: a second call while one runs would load the scene twice.
    if (_reloading) return;
    _reloading = true;
    StartRoutine(Reload());
}

engine::Routine ScreenLevelComplete::Reload() {
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(static_cast<int>(SceneIndex::Gameplay));
    // A null operation skips the wait, and the routine carries on as if the load had ended.
    while (load && !load->isDone())
        co_await engine::NextFrame{};
#ifdef __GLIBC__
    // Asks glibc to hand free heap memory back to the system, while the cover is still up.
    malloc_trim(0);
#endif
    co_await Yielders::Get(kSettleTime);
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->OnFinishLoadScene.Invoke();

    // Uncover first; the level starts once this screen has closed.
    if (canvasGroup) {
        engine::CanvasGroup* group = canvasGroup.get();
        engine::Tweens::KillTweensOf(group);
        // Reset before the fade, because a later reload on the same screen would find it true from
        // the last one and skip the wait.
        _uncovered = false;
        engine::Ref<ScreenLevelComplete> self(this);
        engine::UITweens::Fade(group, 0, kFadeTime).OnCompleted([self] {
            if (self) self->_uncovered = true;
        });
        co_await engine::WaitUntil{[this] { return _uncovered; }};
    }
    // Cleared before closing, so the screen can reload again the next time it appears.
    _reloading = false;
    Close();
    if (GameManager* gm = GameManager::Instance()) gm->StartLevel();
    AnalyticManager::TrackTutFunnel(TutFunnelParam::NextLevel);
}

void ScreenLevelComplete::Reflect(engine::Fields& f) {
    UIPanel::Reflect(f);
    f("canvasGroup", canvasGroup);
}

LUMORA_REGISTER_COMPONENT(game::ScreenLevelComplete);
LUMORA_REGISTER_OPERATION(game::ScreenLevelComplete, LoadNextLevel);

}  // namespace game
