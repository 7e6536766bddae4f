// The chest room: nine closed chests, one holding a gift and eight holding coins, opened with
// the player's keys (one each, at most three held). Once the keys run out the chests still
// closed peek at what they hold, and a button gets three keys again for a rewarded ad. The keys
// an ad paid for are saved at once, so a restart keeps them.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}

namespace game {

class ChestItem;
class LMButton;

class PopupChestRoom : public UIPanel {
public:
    static constexpr int kKeysToOpen = 3;
    static constexpr const char* kMoneyPlacement = "Chest Room";

    std::vector<engine::Ref<ChestItem>> chestItems;
    engine::Ref<engine::GameObject> keyContainer;
    std::vector<engine::Ref<engine::GameObject>> keys;
    engine::Ref<LMButton> getKeyButton;

    // The room while it shows, else null.
    static PopupChestRoom* Instance();
    // Opens the room with three keys held; false (and nothing shown) with fewer.
    static bool Show();

    UiPanelType GetId() const override { return UiPanelType::PopupChestRoom; }
    // Fills the chests afresh: one gift at random, coins drawn from the configured values.
    void OnAppear() override;
    void OnDisappear() override;

    // The get-keys button: with no keys left and a chest still closed, a rewarded ad; its
    // reward gives three keys, saved at once. Refused while a full-screen ad shows.
    void GetKey();
    // Shows the keys held; with none, the closed chests peek and the get-keys button shows.
    void UpdateKey();
    bool HasUnclaimedChest() const;

    void Reflect(engine::Fields& f) override;

private:
    void SetUpChests();
    static int KeyCount();
    static void SetKeyCount(int value);
    // The ad's reward: three keys, saved, shown if the room is still up.
    static void GrantKeys();
};

}  // namespace game
