/*
 * Runs a tab strip in which each button drives its own page. Tabs::Init gives every button a
 * handler that calls SetTab with its index, and SetTab tells all buttons whether they are the
 * selected one. SetTabEnable takes tabs in and out of use and moves the first available index
 * along.
 */
#include "game/ui/widgets/Tabs.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

void TabContent::SetActive(bool isEnable) {
    // Switched before the slot is raised, so listeners find the page in its new state.
    gameObject()->SetActive(isEnable);
    if (isEnable) {
        onEnable.Invoke();
    } else {
        onDisable.Invoke();
    }
}

void TabContent::Reflect(engine::Fields& f) {
    f("onEnable", onEnable)("onDisable", onDisable);
}

void TabButton::Init() {
    for (auto& title : buttonTitles)
        if (title) title->SetText(tabButtonName);
}

void TabButton::OnClick() {
    if (onClick) onClick();
}

// The change is immediate here, so the instant flag goes unused; overrides may animate.
void TabButton::SetSelected(bool isSelected, bool) {
    if (content) content->SetActive(isSelected);
    if (selected) selected->SetActive(isSelected);
    if (unSelected) unSelected->SetActive(!isSelected);
}

void TabButton::SetEnable(bool isEnable) {
    gameObject()->SetActive(isEnable);
    // Goes to the page's object directly, so onEnable and onDisable are not raised.
    if (content) content->gameObject()->SetActive(isEnable);
}

void TabButton::Reflect(engine::Fields& f) {
    f("tabButtonName", tabButtonName)("content", content)("selected", selected);
    f("unSelected", unSelected)("buttonTitles", buttonTitles);
}

void Tabs::Init() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        TabButton* button = buttons[i].get();
        if (!button) continue;
        button->Init();
        // The index is captured by value, giving each button its own.
        button->onClick = [this, i] { SetTab(static_cast<int>(i), false); };
    }
    // Resets the index whatever is disabled, so SetTabEnable calls belong after Init.
    _minAvailableTabIndex = 0;
}

void Tabs::SetTab(int index, bool instant) {
    // An index outside the list deselects every tab.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->SetSelected(static_cast<int>(i) == index, instant);
}

void Tabs::SetTabEnable(bool isEnable, int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    if (buttons[static_cast<size_t>(index)])
        buttons[static_cast<size_t>(index)]->SetEnable(isEnable);
    // Can reach the list's size: disabling the only tab stores 1, so check the range before
    // indexing with it.
    if (!isEnable && index == _minAvailableTabIndex) _minAvailableTabIndex = index + 1;
    if (isEnable && index < _minAvailableTabIndex) _minAvailableTabIndex = index;
}

void Tabs::Reflect(engine::Fields& f) {
    f("buttons", buttons);
}

LUMORA_REGISTER_COMPONENT(game::TabContent);
LUMORA_REGISTER_COMPONENT(game::TabButton);
LUMORA_REGISTER_COMPONENT(game::Tabs);
LUMORA_REGISTER_OPERATION(game::TabButton, OnClick);
LUMORA_REGISTER_OPERATION(game::Tabs, Init);

}  // namespace game
