// Single-selection lists: cells that report a tap, and the list that marks exactly the tapped one.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseSelectableItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> selected;
    engine::Event<BaseSelectableItem*> OnClickEvent;

    // Bound to the cell's button.
    virtual void OnClick();
    void SetSelected(bool isSelected);

    void Reflect(engine::Fields& f) override;
};

class BaseSelectableList : public engine::Behaviour {
public:
    std::vector<engine::Ref<BaseSelectableItem>> items;

    bool IsInitialized() const { return _initialized; }
    // Listens to every cell's tap.
    virtual void Init();
    void AppendItem(BaseSelectableItem* item);
    void SetSelectedItem(BaseSelectableItem* item);

    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    bool _initialized = false;
};

}  // namespace game
