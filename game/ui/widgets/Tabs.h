// Tab strips: a content page per tab, the buttons that switch them, and the strip that keeps one
// selected and knows the first tab still on offer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "game/utilities/LMBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TabContent : public LMBehaviour {
public:
    engine::Slot<> onEnable;
    engine::Slot<> onDisable;

    // Shows or hides the page, then raises onEnable or onDisable.
    void SetActive(bool isEnable);

    void Reflect(engine::Fields& f) override;
};

class TabButton : public LMBehaviour {
public:
    std::string tabButtonName;
    engine::Ref<TabContent> content;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::GameObject> unSelected;
    std::vector<engine::Ref<engine::Text>> buttonTitles;
    std::function<void()> onClick;

    // Writes the name into every title.
    virtual void Init();
    // Bound to the button.
    void OnClick();
    // `isInstant` is for tabs that animate the change.
    virtual void SetSelected(bool isSelected, bool isInstant);
    // The button and its page on or off.
    void SetEnable(bool isEnable);

    void Reflect(engine::Fields& f) override;
};

class Tabs : public engine::Behaviour {
public:
    std::vector<engine::Ref<TabButton>> buttons;

    const std::vector<engine::Ref<TabButton>>& Buttons() const { return buttons; }
    int MinAvailableTabIndex() const { return _minAvailableTabIndex; }

    // Readies every tab and makes each button select its own.
    void Init();
    void SetTab(int index, bool instant);
    // Nothing beyond the list; keeps the first available tab up to date.
    void SetTabEnable(bool isEnable, int index);

    void Reflect(engine::Fields& f) override;

private:
    int _minAvailableTabIndex = 0;
};

}  // namespace game
