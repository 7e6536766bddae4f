// Panel-kind lookup and switching groups of objects on and off.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/utilities/PanelType.h"

namespace game {

struct GameHelper {
    // Screen when the name holds "Screen", else Popup for "Popup", else Notification for
    // "Noti", else None; the tests run in that order.
    static PanelType GetPanelType(std::string_view key);

    // Switches every object of the range on or off; empty handles are skipped.
    template <class Range>
    static void SetActive(const Range& objects, bool on) {
        for (const auto& object : objects) {
            if (engine::GameObject* go = AsGameObject(object)) go->SetActive(on);
        }
    }

    // Every child of `parent` gets `on`, except the child at index `exception`, which gets the
    // opposite.
    static void SetChildActive(engine::Transform* parent, bool on, int exception);

private:
    static engine::GameObject* AsGameObject(engine::GameObject* go) { return go; }
    static engine::GameObject* AsGameObject(const engine::Ref<engine::GameObject>& go) {
        return go.get();
    }
};

}  // namespace game
