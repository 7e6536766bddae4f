// The framework demo's screen: three tabs whose items pop in with different timings.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"
#include "game/ui/demo/IDemoPanel.h"

namespace game {

class DemoTabButton;

class DemoShopScreen : public UIPanel, public IDemoPanel {
public:
    std::vector<engine::Ref<DemoTabButton>> tabButtons;

    static DemoShopScreen* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::ScreenDemoShop; }
    // Opens on the first tab.
    void OnAppear() override;
    void OnDisappear() override;
    void Init() { SelectTabs(0); }
    void SelectTabs(int tabIndex);
    // Bound to the tab buttons.
    void SelectTab0() { SelectTabs(0); }
    void SelectTab1() { SelectTabs(1); }
    void SelectTab2() { SelectTabs(2); }

    void DemoShow() override { Show(); }
    std::string_view DemoName() const override { return "DemoShopScreen"; }

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
