// A tab of the demo shop: built afresh each time it is selected, one item button per value of
// its item list, popping in with its own timing.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class LMButton;

class DemoTabContent : public LMBehaviour {
public:
    engine::Ref<engine::Transform> content;
    engine::Ref<LMButton> itemPrefab;
    std::vector<engine::Ref<LMButton>> items;

    // Shows the tab, empty: its old items are destroyed.
    virtual void Show();
    void Hide();

    void Reflect(engine::Fields& f) override;

protected:
    // Makes `count` hidden items.
    void MakeItems(int count);
};

// Six items, all at once.
class DemoTab1Content : public DemoTabContent {
public:
    enum class Item { Item1, Item2, Item3, Item4, Item5, Item6 };
    static constexpr int kItems = 6;
    void Show() override;
};

// Nine items, one each 0.1 s.
class DemoTab2Content : public DemoTabContent {
public:
    enum class Item { Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9 };
    static constexpr int kItems = 9;
    static constexpr float kStep = 0.1f;
    void Show() override;
};

// Twelve items in rows of three, a row each 0.15 s.
class DemoTab3Content : public DemoTabContent {
public:
    enum class Item {
        Item1,
        Item2,
        Item3,
        Item4,
        Item5,
        Item6,
        Item7,
        Item8,
        Item9,
        Item10,
        Item11,
        Item12
    };
    static constexpr int kItems = 12;
    static constexpr float kRowStep = 0.15f;
    void Show() override;
};

}  // namespace game
