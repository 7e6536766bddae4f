// What every panel class's static Show shares: the panel of its id from the manager, as the
// class (null, with the manager's error in the log, when it cannot be made), and the class's
// Instance while it shows, kept per world.
#pragma once

#include <string>

#include "engine/base/Log.h"
#include "game/ui/GUIManager.h"
#include "game/ui/UIPanel.h"
#include "game/utilities/SingletonState.h"

namespace game {

template <class T>
struct PanelInstance {
    static T* Get() {
        auto* slot = detail::FindSlotOf<T>();
        return slot ? slot->instance.get() : nullptr;
    }
    static void Set(T* panel) {
        if (auto* slot = detail::SlotOf<T>()) slot->instance = panel;
    }
    // Clears the instance when it is this panel.
    static void Clear(const T* self) {
        auto* slot = detail::FindSlotOf<T>();
        if (slot && slot->instance.get() == self) slot->instance = nullptr;
    }

    // The manager's panel of `id`, made the class's instance; null when there is none.
    static T* New(UiPanelType id) {
        GUIManager* gui = GUIManager::Instance();
        UIPanel* made = gui ? gui->NewPanel(id) : nullptr;
        if (!made) return nullptr;
        T* panel = dynamic_cast<T*>(made);
        if (!panel) {
            engine::Log::Error("GUIManager: the template of panel " +
                               std::string(engine::NameOf(id)) + " holds another kind of panel");
            return nullptr;
        }
        Set(panel);
        return panel;
    }
};

}  // namespace game
