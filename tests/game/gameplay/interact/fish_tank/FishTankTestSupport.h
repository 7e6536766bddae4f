// The aquarium's test room: the interaction fixture's player and shared record, a game manager
// holding the saved unlock, and makers of fish, wander points joined in a ring, and the tank
// with its locked-only objects, counting its authored events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Outline.h"
#include "game/gameplay/interact/interact_items/fish_tank/ConnectedPoint.h"
#include "game/gameplay/interact/interact_items/fish_tank/Fish.h"
#include "game/gameplay/interact/interact_items/fish_tank/FishFoodBag.h"
#include "game/gameplay/interact/interact_items/fish_tank/FishTank.h"
#include "tests/game/gameplay/interact/InteractTestSupport.h"

namespace game::fish_testing {

using engine::GameObject;
using engine::Vector3;

// Tests call the builders in order: fish and points first, then MakeTank, which wires them and
// starts the tank. Make one tank per test, since the locked-only list keeps growing and its first
// four entries are the ones assigned.
class FishTankFixture : public interact_testing::InteractFixture {
protected:
    void SetUp() override {
        InteractFixture::SetUp();
        // SavedUnlock reads through this pointer, so it must be set before a test body runs.
        gm = MakeGameManager();
    }

    // The default height of 5 is well away from the ring at height 1, so a fish that has been
    // placed is easy to tell from one that has not.
    Fish* MakeFish(const std::string& name, Vector3 position = {0, 5, 0}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<Fish>();
    }

    // `count` points on a circle of radius 0.5 at height 1, each joined to both neighbours.
    std::vector<ConnectedPoint*> MakeRing(int count) {
        std::vector<ConnectedPoint*> points;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Point" + std::to_string(i));
            // A full turn divided by the count: with 4 points, point 1 is at a quarter turn and
            // stands at (0.5, 1, 0).
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            go->transform()->SetPosition({0.5f * std::sin(angle), 1, 0.5f * std::cos(angle)});
            points.push_back(go->AddComponent<ConnectedPoint>());
        }
        // A single point gets no connection; without the count check, (0 + 1) % 1 would join it to
        // itself.
        for (int i = 0; i < count && count > 1; ++i) {
            points[i]->connecteds.emplace_back(points[(i + 1) % count]);
            // With two points the next and the previous are the same, so this link is skipped to
            // avoid a duplicate. Adding count keeps the index from going negative: for point 0 of
            // 4 it gives 3.
            if (count > 2) points[i]->connecteds.emplace_back(points[(i + count - 1) % count]);
        }
        return points;
    }

    // A tank ahead of the player, started on the next frame.
    FishTank* MakeTank(const std::vector<Fish*>& fish, const std::vector<ConnectedPoint*>& points) {
        GameObject* go = GameObject::Create("FishTank");
        // Kept inactive until the lists, parts and listeners are in place, so the tank finds them
        // all when it starts.
        go->SetActive(false);
        go->SetLayer(interact_testing::kInteractableLayer);
        go->transform()->SetPosition({0, 1.6f, 1.5f});
        auto* outline = go->AddComponent<engine::Outline>();
        outline->SetEnabled(false);
        auto* tank = go->AddComponent<FishTank>();
        tank->highlight = outline;
        for (Fish* f : fish)
            tank->fishs.emplace_back(f);
        for (ConnectedPoint* p : points)
            tank->wanderPoints.emplace_back(p);
        // Short rests let many swims fit into the few seconds a test simulates.
        tank->wanderCooldownMin = 0.5f;
        tank->wanderCooldownMax = 1;
        // The order matters: the four parts are assigned by index below.
        for (const char* part : {"Mystery", "AdsIcon", "FxZone", "UnlockCollider"}) {
            GameObject* obj = GameObject::Create(part, go);
            lockedOnly.push_back(obj);
        }
        tank->mysteryObj = lockedOnly[0];
        tank->adsIconObj = lockedOnly[1];
        tank->fxZone = lockedOnly[2];
        tank->unlockColliderObj = lockedOnly[3];
        tank->onFeed.AddListener(this, [this] { events.push_back("feed"); });
        tank->onFocus.AddListener(this, [this] { events.push_back("focus"); });
        tank->onLoseFocus.AddListener(this, [this] { events.push_back("loseFocus"); });
        tank->onStartUnlock.AddListener(this, [this] { events.push_back("startUnlock"); });
        go->SetActive(true);
        // Lets the tank start, so that a test gets it back already locked or unlocked according to
        // the saved flag.
        Frame();
        return tank;
    }

    // Whether each locked-only object shows.
    std::vector<bool> LockedShown() const {
        std::vector<bool> shown;
        for (GameObject* obj : lockedOnly)
            shown.push_back(obj->activeSelf());
        return shown;
    }

    // Returns a reference, so a test can set the flag before making a tank and read what the tank
    // saved afterwards.
    bool& SavedUnlock() { return gm->data.user.inventoryData.isFishTankUnlocked; }

    // Puts the bag straight into the player's hand, skipping the pick-up that the template test
    // goes through.
    FishFoodBag* CarryBag() {
        auto* bag = MakeItem<FishFoodBag>("FishFoodBag", {1, 0.1f, 0});
        data->SetCarryingItem(bag, true);
        return bag;
    }

    GameManager* gm = nullptr;
    std::vector<GameObject*> lockedOnly;
    // Holds the names of raised events in the order they came, which lets tests check order and
    // absence with one comparison.
    std::vector<std::string> events;
};

}  // namespace game::fish_testing
