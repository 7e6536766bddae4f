// The framework demo's three popups, each showing one of the panel animations (authored on its
// template): centred, from the bottom, from the side.
#pragma once

#include "game/ui/UIPanel.h"
#include "game/ui/demo/IDemoPanel.h"

namespace game {

class DemoPopup : public UIPanel, public IDemoPanel {
public:
    static DemoPopup* Instance();
    static void Show();
    UiPanelType GetId() const override { return UiPanelType::DemoPopup; }
    void OnDisappear() override;
    void DemoShow() override { Show(); }
    std::string_view DemoName() const override { return "DemoPopup"; }
};

class DemoBottomPopup : public UIPanel, public IDemoPanel {
public:
    static DemoBottomPopup* Instance();
    static void Show();
    UiPanelType GetId() const override { return UiPanelType::DemoBottomPopup; }
    void OnDisappear() override;
    void DemoShow() override { Show(); }
    std::string_view DemoName() const override { return "DemoBottomPopup"; }
};

class DemoSidePopup : public UIPanel, public IDemoPanel {
public:
    static DemoSidePopup* Instance();
    static void Show();
    UiPanelType GetId() const override { return UiPanelType::DemoSidePopup; }
    void OnDisappear() override;
    void DemoShow() override { Show(); }
    std::string_view DemoName() const override { return "DemoSidePopup"; }
};

}  // namespace game
