/*
 * Opens, orders and closes the UI panels. NewPanel turns a panel id into a layer, reuses the copy
 * in _initiedPanels or instantiates the template, and enters it in the screen stack, the popup
 * list or the notification list; Dismiss and GoBackLastScreen take panels out again. Popups that
 * must wait sit in _queuePopup as functions. Init ties the loading display and the camera to the
 * scene-load events, and OnDestroy unties them. Panel references can go null, so the lookups skip
 * empty entries. Number and bar animations run as routines on this object.
 */
#include "game/ui/GUIManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConfigManager.h"
#include "game/events/core/EventGlobalManager.h"
#include "game/ui/UILoading.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UiConfig.h"
#include "game/ui/indicators/UIIndicatorManager.h"
#include "game/ui/indicators/UIPointerController.h"
#include "game/ui/panels/MainScreen.h"
#include "game/utilities/GameHelper.h"
#include "game/utils/Utils.h"

namespace game {

namespace {

constexpr float kTextAnimSeconds = 0.3f;
constexpr float kProgressAnimSeconds = 1.0f;

template <class List>
void Erase(List& list, const UIPanel* panel) {
    std::erase_if(list, [panel](const engine::Ref<UIPanel>& p) { return p.get() == panel; });
}

template <class List>
bool Holds(const List& list, const UIPanel* panel) {
    return std::any_of(list.begin(), list.end(),
                       [panel](const engine::Ref<UIPanel>& p) { return p.get() == panel; });
}

// Leaves out references gone null and returns raw pointers in list order, a snapshot to use at
// once rather than keep.
template <class List>
std::vector<UIPanel*> Live(const List& list) {
    std::vector<UIPanel*> out;
    for (const engine::Ref<UIPanel>& p : list)
        if (p) out.push_back(p.get());
    return out;
}

// Runs on after TextAnim has returned, so it takes its arguments by value and holds the label by
// Ref, checked again after each wait because the label may go meanwhile. From 0 to 100, half the
// time gives t = 0.5 and shows 50; the last tick writes newValue itself.
engine::Routine CountText(engine::Ref<engine::Text> label, long oldValue, long newValue) {
    float progress = 0;
    while (label && progress < kTextAnimSeconds) {
        co_await engine::WaitForFixedUpdate{};
        progress += engine::Time::fixedDeltaTime();
        if (!label) co_return;
        // Linear in time, so the count lands on the new value exactly when the time is up.
        const double t = std::min(1.0, static_cast<double>(progress / kTextAnimSeconds));
        const long value = oldValue + std::lround(static_cast<double>(newValue - oldValue) * t);
        label->SetText(Utils::ToFormatString(progress >= kTextAnimSeconds ? newValue : value));
    }
}

engine::Routine FillBar(engine::Ref<engine::Image> bar, float oldValue, float newValue) {
    // One tick's share of a one-second run: from 0.2 to 0.7 with a fixed step of 0.02 s it is
    // 0.01, and some 50 ticks cover it. kProgressAnimSeconds does not enter here, so the two must
    // change together.
    const float speed = (newValue - oldValue) * engine::Time::fixedDeltaTime();
    float value = oldValue;
    float progress = 0;
    while (bar) {
        co_await engine::WaitForFixedUpdate{};
        if (!bar) co_return;
        progress += engine::Time::fixedDeltaTime();
        value += speed;
        if (progress >= kProgressAnimSeconds) {
            bar->SetFillAmount(newValue);
            co_return;
        }
        bar->SetFillAmount(value);
    }
}

}  // namespace

void GUIManager::Awake() {
    Singleton<GUIManager>::Awake();
    ClearGui();
}

void GUIManager::OnDestroy() {
    Unsubscribe();
}

void GUIManager::Init() {
    ReloadCamera();
    if (_uiIndicatorManager && _uiIndicatorManager->pointerController)
        _uiIndicatorManager->pointerController->HidePointer();
    // Init may run again: the camera and pointer are refreshed, while the handlers are added once.
    // If the hub is not there yet, _subscribed stays false and a later call can add them.
    if (_subscribed) return;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        hub->OnStartLoadScene.Add(this, &GUIManager::StartLoading);
        hub->OnFinishLoadScene.Add(this, &GUIManager::FinishLoading);
        hub->OnFinishLoadScene.Add(this, &GUIManager::ReloadCamera);
        _subscribed = true;
    }
}

void GUIManager::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    if (!EventGlobalManager::HasInstance()) return;
    EventGlobalManager* hub = EventGlobalManager::Instance();
    hub->OnStartLoadScene.Remove(this, &GUIManager::StartLoading);
    hub->OnFinishLoadScene.Remove(this, &GUIManager::FinishLoading);
    hub->OnFinishLoadScene.Remove(this, &GUIManager::ReloadCamera);
}

void GUIManager::ClearGui() {
    for (auto& [id, panel] : _initiedPanels)
        if (panel) panel->Hide();
    for (engine::Canvas* layer : {layerScreen.get(), layerPopup.get(), layerNotify.get()}) {
        if (!layer) continue;
        engine::Transform* t = layer->transform();
        // Counts down, so the index stays valid even if a destroyed child leaves the list at once.
        for (int i = t->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(t->GetChild(i)->gameObject());
    }
}

UIPanel* GUIManager::GetPrefab(UiPanelType id) const {
    ConfigManager* cfg = ConfigManager::HasInstance() ? ConfigManager::Instance() : nullptr;
    const UiConfig* ui = cfg && cfg->uiConfig ? cfg->uiConfig.get() : nullptr;
    if (!ui) return nullptr;
    UIPanel* found = nullptr;
    // No early exit: with two templates of the same id, the last one wins.
    for (const engine::Ref<UIPanel>& p : ui->panelInstances)
        if (p && p->GetId() == id) found = p.get();
    return found;
}

engine::Canvas* GUIManager::GetRootByType(PanelType type) const {
    switch (type) {
        case PanelType::Screen:
            return layerScreen.get();
        case PanelType::Popup:
            return layerPopup.get();
        case PanelType::Notification:
            return layerNotify.get();
        case PanelType::Loading:
            return layerLoading.get();
        case PanelType::None:
            break;
    }
    return nullptr;
}

UIPanel* GUIManager::NewPanel(UiPanelType id) {
    const std::string name(engine::NameOf(id));
    const PanelType type = GameHelper::GetPanelType(name);
    engine::Canvas* layer = GetRootByType(type);
    if (type == PanelType::None || !layer) {
        engine::Log::Error("GUIManager: panel " + name +
                           (type == PanelType::None ? " has no layer" : " has no layer canvas") +
                           "; nothing is shown");
        return nullptr;
    }
    // A live copy is used again in whatever state it was left; only when there is none is the
    // template copied.
    UIPanel* panel = GetPanel(id);
    if (!panel) {
        UIPanel* prefab = GetPrefab(id);
        if (!prefab) {
            engine::Log::Error("GUIManager: no template for panel " + name +
                               " in the UI configuration; nothing is shown");
            return nullptr;
        }
        panel = engine::Instantiate(prefab, layer->transform());
        if (!panel) {
            engine::Log::Error("GUIManager: the template of panel " + name + " did not copy");
            return nullptr;
        }
        _initiedPanels[id] = panel;
    }
    switch (type) {
        case PanelType::Screen: {
            UIPanel* current = GetCurrentScreen();
            if (current && current->GetId() != id && current->gameObject()->activeSelf())
                current->Close();  // pops it through Dismiss
            // Moving it to the end keeps each screen in the stack once: [A, B] becomes [B, A] when
            // A opens while B is inactive.
            if (Holds(_screenStack, panel)) Erase(_screenStack, panel);
            _screenStack.push_back(panel);
            break;
        }
        case PanelType::Popup:
            // Reopening a popup moves it to the top, where GetTopPopup looks; a notification
            // already listed keeps its place.
            Erase(_showingPopups, panel);
            _showingPopups.push_back(panel);
            break;
        case PanelType::Notification:
            if (!Holds(_showingNotifications, panel)) _showingNotifications.push_back(panel);
            break;
        default:
            break;
    }
    panel->transform()->SetAsLastSibling();
    // Activated last, when the panel is already in the list for its type, so code that runs on
    // activation can find it there.
    panel->gameObject()->SetActive(true);
    return panel;
}

UIPanel* GUIManager::GetCurrentScreen() const {
    for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

UIPanel* GUIManager::GetPanel(UiPanelType id) const {
    auto it = _initiedPanels.find(id);
    return it != _initiedPanels.end() && it->second ? it->second.get() : nullptr;
}

UIPanel* GUIManager::GetTopPopup() const {
    for (auto it = _showingPopups.rbegin(); it != _showingPopups.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

// Only takes the panel off the lists; hiding it is left to Close.
void GUIManager::Dismiss(UIPanel* panel) {
    Erase(_showingPopups, panel);
    Erase(_showingNotifications, panel);
    if (GetCurrentScreen() == panel) _screenStack.pop_back();
}

void GUIManager::DismissTopPopup() {
    UIPanel* top = GetTopPopup();
    if (!top) return;
    top->Close();
    Dismiss(top);
}

void GUIManager::DismissPanelById(UiPanelType id) {
    UIPanel* panel = GetPanel(id);
    if (!panel) return;
    panel->Close();
    Dismiss(panel);
}

void GUIManager::GoBackLastScreen() {
    if (UIPanel* top = GetCurrentScreen()) {
        // Popped before Close, so a Dismiss called from Close no longer finds this screen on top
        // and does not pop a second one.
        _screenStack.pop_back();
        top->Close();
    }
    UIPanel* next = GetCurrentScreen();
    if (!next || next->GetId() == UiPanelType::MainScreen) {
        MainScreen::Show();
        return;
    }
    // The screen below is reopened through NewPanel, which activates it and moves it to the top;
    // OnAppear is called here because NewPanel does not call it.
    if (UIPanel* panel = NewPanel(next->GetId())) panel->OnAppear();
}

// With no popup showing, the head of the queue runs at once, which is this action only if none
// waited before it.
void GUIManager::AddPopupQueue(std::function<void()> action) {
    _queuePopup.push_back(std::move(action));
    CheckPopupQueue();
}

void GUIManager::CheckPopupQueue() {
    if (GetTopPopup() || _queuePopup.empty()) return;
    // Taken off the queue before it runs, because it may itself queue or check popups and would
    // otherwise still be at the head. One call takes one action at most.
    std::function<void()> action = std::move(_queuePopup.front());
    _queuePopup.pop_front();
    if (action) action();
}

void GUIManager::StartLoading() {
    if (!loadingUi) return;
    loadingUi->Show(true);
    loadingUi->SetValue(0);
}

void GUIManager::FinishLoading() {
    if (loadingUi) loadingUi->Show(false);
}

void GUIManager::ReloadCamera() {
    // Looked up only when the reference is null, so a camera that lives through a scene load stays
    // in use.
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (root) root->SetWorldCamera(mainCamera.get());
}

void GUIManager::ToggleIndicator() {
    if (!indicatorCanvasGroup) return;
    // An alpha below 1 counts as hidden: 0.4 goes to 1, and 1 goes to 0.
    indicatorCanvasGroup->SetAlpha(indicatorCanvasGroup->alpha() < 1 ? 1.0f : 0.0f);
}

void GUIManager::SetAppearanceIndicator(bool visible) {
    if (indicatorCanvasGroup) indicatorCanvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
}

void GUIManager::ShowGui() {
    if (layerPopup) layerPopup->SetEnabled(true);
    if (layerScreen) layerScreen->SetEnabled(true);
}

// Disables the canvases and leaves the panels and lists as they are, so ShowGui brings the same
// view back. The notification and loading layers are not touched.
void GUIManager::HideGui() {
    if (layerPopup) layerPopup->SetEnabled(false);
    if (layerScreen) layerScreen->SetEnabled(false);
}

void GUIManager::TextAnim(engine::Text* label, long oldValue, long newValue) {
    if (!label) return;
    // Half the mean change per tick, used only to decide whether to count. With a fixed step of
    // 0.02 s, a change of 15 gives 0.5 and is written at once, while 90 gives 3 and is animated.
    const double speed = engine::Time::fixedDeltaTime() *
                         (static_cast<double>(newValue - oldValue) / kTextAnimSeconds) * 0.5;
    GUIManager* gui = HasInstance() ? Instance() : nullptr;
    if (std::abs(speed) <= 1 || !gui) {
        label->SetText(Utils::ToFormatString(newValue));
        return;
    }
    gui->StartRoutine(CountText(label, oldValue, newValue));
}

void GUIManager::ProgressAnim(engine::Image* bar, float oldValue, float newValue) {
    if (!bar) return;
    GUIManager* gui = HasInstance() ? Instance() : nullptr;
    if (!gui) {
        bar->SetFillAmount(newValue);
        return;
    }
    gui->StartRoutine(FillBar(bar, oldValue, newValue));
}

std::vector<UIPanel*> GUIManager::screenStack() const {
    return Live(_screenStack);
}
std::vector<UIPanel*> GUIManager::showingPopups() const {
    return Live(_showingPopups);
}
std::vector<UIPanel*> GUIManager::showingNotifications() const {
    return Live(_showingNotifications);
}

// The panel map, the lists and the popup queue are not among the fields; they are built up while
// running.
void GUIManager::Reflect(engine::Fields& f) {
    f("layerLoading", layerLoading)("layerNotify", layerNotify)("layerPopup", layerPopup);
    f("layerScreen", layerScreen)("mainCamera", mainCamera)("indicatorCanvasGroup",
                                                            indicatorCanvasGroup);
    f("UIIndicatorManager", _uiIndicatorManager);
    f("root", root)("rootCanvasScaler", rootCanvasScaler)("loadingUi", loadingUi);
    f("rootRect", rootRect);
}

LUMORA_REGISTER_COMPONENT(GUIManager);

}  // namespace game
