// Offers to play as another family member. The switch itself is not in the game yet: a choice
// closes the popup with a notice that it is coming.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Transform;
}

namespace game {

class RoleConfig;
class RoleItemUI;

class PopupChooseRole : public UIPanel {
public:
    static constexpr const char* kComingSoon = "Feature coming soon!";
    static constexpr float kNoticeSeconds = 2;

    std::vector<engine::AssetRef<RoleConfig>> roles;
    engine::Ref<RoleItemUI> roleItemPrefab;
    engine::Ref<engine::Transform> roleContainer;

    static PopupChooseRole* Instance();
    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupChooseRole; }
    void OnAppear() override;
    void OnDisappear() override;

    // The refuse button.
    void Refuse();
    std::vector<RoleItemUI*> Items() const;

    void Reflect(engine::Fields& f) override;

private:
    void OnSelectRole();
};

}  // namespace game
