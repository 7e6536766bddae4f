// The treasure's test room: the interaction fixture's player, a game manager holding the saved
// treasure record, the shipped notice on the panel manager, and makers of chests and keys.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Outline.h"
#include "engine/ui/Text.h"
#include "game/gameplay/interact/interact_items/treasure/TreasureChest.h"
#include "game/gameplay/interact/interact_items/treasure/TreasureChestKey.h"
#include "game/ui/popups/PopupNotification.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"
#include "tests/game/ui/UiFixture.h"

namespace game::treasure_testing {

using engine::GameObject;
using engine::Vector3;

// Keys and chests made here read and write the treasure record in gm, so a test can prepare that
// record before making an item, or inspect it after using one.
class TreasureFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        MakePlayer();
        gm = MakeGameManager();
        // Readies the record before any test adds keys or any item looks itself up in it.
        gm->data.treasureData.VerifyData();
        std::string error;
        const auto notice = world.content().ReadText("ui/popup/Notification.json", &error);
        ASSERT_TRUE(notice.has_value()) << error;
        // Feeds the shipped notice's own text to the test GUI under its usual path, so the
        // messages the items show can be read back through Notice.
        testing::MakeGui(world, {{"ui/popup/Notification.json", *notice}});
    }

    // Builds either kind of item with collider, layer and outline so the player can focus on it.
    // The result may already be inactive, when its id is recorded as found or opened.
    template <class T>
    T* MakeOne(const std::string& name, const std::string& id, ChestType type, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        // The item checks the record as it is enabled, so id and type must be in place before the
        // activation at the end.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.3f, 0.3f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* thing = go->AddComponent<T>();
        // The two classes name their id field differently. The choice must be made at compile
        // time, since each branch compiles for one of them alone.
        if constexpr (std::is_same_v<T, TreasureChest>) {
            thing->chestId = id;
        } else {
            thing->keyId = id;
        }
        thing->chestType = type;
        thing->highlight = outline;
        go->SetActive(true);
        return thing;
    }
    TreasureChest* MakeChest(const std::string& id, ChestType type = ChestType::Gold) {
        return MakeOne<TreasureChest>("Chest_" + id, id, type, {0, 0.3f, 1.5f});
    }
    // Lies to the side of, below and nearer than the chest, so a test can look at one without the
    // other in the way.
    TreasureChestKey* MakeKey(const std::string& id, ChestType type = ChestType::Gold) {
        return MakeOne<TreasureChestKey>("Key_" + id, id, type, {0.5f, 0.1f, 1});
    }

    TreasureData& Treasure() { return gm->data.treasureData; }
    int Keys(ChestType type) { return Treasure().GetKeyQuantity(type); }
    // The notice's text while one shows, else empty.
    std::string Notice() {
        // The cast gives null for a missing panel as well as for one of another class, and both
        // then read as no notice.
        auto* notice = dynamic_cast<PopupNotification*>(
            GUIManager::Instance()->GetPanel(UiPanelType::PopupNotification));
        if (!notice || !notice->gameObject()->activeInHierarchy() || !notice->txtMessage) return "";
        return notice->txtMessage->text();
    }

    GameManager* gm = nullptr;
};

}  // namespace game::treasure_testing
