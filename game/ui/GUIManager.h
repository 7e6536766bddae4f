// The panel manager: four layer canvases (screens, popups, notices, loading), the panels made
// so far (one per id, never destroyed), the screen stack, the showing popups and notices, the
// deferred popup queue, the loading screen and the camera the UI renders with. It lives for the
// whole run, across scene loads.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UiPanelType.h"
#include "game/utilities/PanelType.h"
#include "game/utilities/Singleton.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UIIndicatorManager;
class UILoading;
class UIPanel;

class GUIManager : public Singleton<GUIManager> {
public:
    engine::Ref<engine::Canvas> layerLoading;
    engine::Ref<engine::Canvas> layerNotify;
    engine::Ref<engine::Canvas> layerPopup;
    engine::Ref<engine::Canvas> layerScreen;
    engine::Ref<engine::Camera> mainCamera;
    // The world indicators' UI.
    engine::Ref<engine::CanvasGroup> indicatorCanvasGroup;
    // The UI pointer's manager (authored).
    UIIndicatorManager* uiIndicatorManager() const { return _uiIndicatorManager.get(); }
    engine::Ref<engine::Canvas> root;
    engine::Ref<engine::CanvasScaler> rootCanvasScaler;
    engine::Ref<UILoading> loadingUi;
    engine::Ref<engine::RectTransform> rootRect;

    // Called once by GameManager while it is created: binds the camera and follows scene loads.
    void Init();

    // The panel of the id, made from its template on first use, in front of its layer and
    // active; null (with an error in the log) when the id has no layer or no template. The
    // caller calls its OnAppear.
    UIPanel* NewPanel(UiPanelType id);
    // The last template of the UI configuration with this id, or null.
    UIPanel* GetPrefab(UiPanelType id) const;
    engine::Canvas* GetRootByType(PanelType type) const;
    UIPanel* GetCurrentScreen() const;
    UIPanel* GetPanel(UiPanelType id) const;
    UIPanel* GetTopPopup() const;

    // Forgets a closing panel: out of the showing lists, off the stack when it is the top.
    void Dismiss(UIPanel* panel);
    void DismissTopPopup();
    void DismissPanelById(UiPanelType id);
    // Closes the top screen; the one below appears again, or the main screen when there is none.
    void GoBackLastScreen();

    // Runs `action` when no popup shows, one at a time.
    void AddPopupQueue(std::function<void()> action);
    void CheckPopupQueue();

    void StartLoading();
    void FinishLoading();
    void ReloadCamera();
    void ToggleIndicator();
    void SetAppearanceIndicator(bool visible);
    void ShowGui();
    void HideGui();

    // Counts a label from `oldValue` to `newValue` over 0.3 s of fixed steps; it ends on the
    // new value exactly.
    static void TextAnim(engine::Text* label, long oldValue, long newValue);
    // Fills a bar from `oldValue` to `newValue` over 1 s of fixed steps, ending on the new value.
    static void ProgressAnim(engine::Image* bar, float oldValue, float newValue);

    // What is shown, bottom to top, for tools and tests.
    std::vector<UIPanel*> screenStack() const;
    std::vector<UIPanel*> showingPopups() const;
    std::vector<UIPanel*> showingNotifications() const;
    int queuedPopups() const { return static_cast<int>(_queuePopup.size()); }

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    // Hides every made panel and clears the screen, popup and notice layers.
    void ClearGui();
    void Unsubscribe();

    engine::Ref<UIIndicatorManager> _uiIndicatorManager;
    std::map<UiPanelType, engine::Ref<UIPanel>> _initiedPanels;
    std::deque<std::function<void()>> _queuePopup;
    std::vector<engine::Ref<UIPanel>> _showingNotifications;
    std::vector<engine::Ref<UIPanel>> _showingPopups;
    std::vector<engine::Ref<UIPanel>> _screenStack;  // back is the top
    bool _subscribed = false;
};

}  // namespace game
