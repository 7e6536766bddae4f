// One slot's page of the clothes popup: a cell per outfit piece, made from the cell template
// under the container at every opening. Its worn markers follow every skin change.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/ui/widgets/Tabs.h"

namespace engine {
class Transform;
}

namespace game {

class ClothesItemUI;
class EventGlobalManager;
class SkinConfig;

class ClothesListUI : public TabContent {
public:
    engine::Ref<ClothesItemUI> itemUIPrefab;
    engine::Ref<engine::Transform> container;
    engine::Slot<> onCompleteInit;

    // Replaces the cells with one per piece, in order; a choice marks the worn cells again,
    // then runs `onSelectItem`. Raises onCompleteInit at the end.
    void Init(const std::vector<engine::AssetRef<SkinConfig>>& skins,
              const std::function<void()>& onSelectItem);
    void SetItemInUse();
    // Points at the first cell of the piece, if any.
    void ShowIndicatorForSkin(SkinConfig* skin);
    std::vector<ClothesItemUI*> Cells() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Fields& f) override;

private:
    void HandleSkinChanged(SkinConfig*) { SetItemInUse(); }

    std::vector<engine::Ref<ClothesItemUI>> _clothesItems;
    engine::Ref<EventGlobalManager> _listened;
};

}  // namespace game
