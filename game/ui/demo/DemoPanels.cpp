/*
 * Opens and closes the three demo popups through one shared path. Show passes the popup's own type
 * and panel id to ShowDemo, which asks PanelInstance for a new panel and starts it with OnAppear.
 * OnDisappear runs the base teardown and then clears that panel from PanelInstance, the holder
 * Instance reads.
 */
#include "game/ui/demo/DemoPanels.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/panels/PanelInstance.h"

namespace game {

namespace {

template <class T>
void ShowDemo(UiPanelType id) {
    // OnAppear is not run by New, so it is called here; a null result means nothing opens and the
    // caller is not told.
    if (T* panel = PanelInstance<T>::New(id)) panel->OnAppear();
}

}  // namespace

DemoPopup* DemoPopup::Instance() {
    return PanelInstance<DemoPopup>::Get();
}
void DemoPopup::Show() {
    ShowDemo<DemoPopup>(UiPanelType::DemoPopup);
}
void DemoPopup::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<DemoPopup>::Clear(this);
}

DemoBottomPopup* DemoBottomPopup::Instance() {
    return PanelInstance<DemoBottomPopup>::Get();
}
void DemoBottomPopup::Show() {
    ShowDemo<DemoBottomPopup>(UiPanelType::DemoBottomPopup);
}
void DemoBottomPopup::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<DemoBottomPopup>::Clear(this);
}

DemoSidePopup* DemoSidePopup::Instance() {
    return PanelInstance<DemoSidePopup>::Get();
}
void DemoSidePopup::Show() {
    ShowDemo<DemoSidePopup>(UiPanelType::DemoSidePopup);
}
void DemoSidePopup::OnDisappear() {
    UIPanel::OnDisappear();
    PanelInstance<DemoSidePopup>::Clear(this);
}

LUMORA_REGISTER_COMPONENT(game::DemoPopup);
LUMORA_REGISTER_COMPONENT(game::DemoBottomPopup);
LUMORA_REGISTER_COMPONENT(game::DemoSidePopup);
// Close is inherited, yet it is registered per popup class.
LUMORA_REGISTER_OPERATION(game::DemoPopup, Close);
LUMORA_REGISTER_OPERATION(game::DemoBottomPopup, Close);
LUMORA_REGISTER_OPERATION(game::DemoSidePopup, Close);

}  // namespace game
