/*
 * Keeps a list of options and a chosen index, shows the choice in a caption, and opens a pop-up
 * list to change it. Show clones the template into a list with one toggle per option and puts a
 * screen-wide catcher behind it. Choosing an item stores its index and closes the list, while
 * pressing the catcher just closes it. Changes made through Set are clamped, shown and, if asked,
 * announced. Hide destroys both pop-up objects, so each opening builds them anew from the current
 * options.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderAssets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {
// The open list and the catcher behind it draw over every other canvas.
constexpr int kListSortingOrder = 30000;
}  // namespace

void Dropdown::OptionData::Reflect(Fields& f) {
    f("text", text);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Fits the old choice into the new list and tells listeners if it moved: value 4 with three
    // new options becomes 2.
    Set(value_, true);
    // Still needed after Set, which returns early when the index is unchanged even though the text
    // at that index may be new.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options_.push_back({t, nullptr, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly, so listeners are not told about this reset.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // With no options the index is 0; this case is split off because clamping to an upper bound of
    // -1 would be invalid.
    int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    // The caption is updated before listeners run, so they see it match the new value.
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Needs value_ to lie within the options whenever there are any, as there is no bounds check
    // here.
    const OptionData* option = options_.empty() ? nullptr : &options_[size_t(value_)];
    if (Text* t = captionText_.get()) t->SetText(option ? option->text : std::string());
    if (Image* i = captionImage_.get()) {
        i->SetSprite(option ? option->image : nullptr);
        // An option without a picture switches the caption image off instead of leaving an empty
        // one showing.
        i->SetEnabled(option && option->image);
    }
}

std::vector<GameObject*> Dropdown::listItems() const {
    std::vector<GameObject*> out;
    for (const auto& i : items_)
        if (GameObject* go = i.get()) out.push_back(go);
    return out;
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* tmpl = template_.get();
    if (!tmpl) {
        Log::Error("Dropdown '" + gameObject()->name() + "': no list template");
        return;
    }
    // Inactive children are searched too, since a template's item may be switched off.
    Toggle* itemTemplate = tmpl->gameObject()->GetComponentInChildren<Toggle>(true);
    if (!itemTemplate) {
        Log::Error("Dropdown '" + gameObject()->name() + "': the list template has no item toggle");
        return;
    }
    Canvas* own = GetComponentInParent<Canvas>();
    Canvas* root = own ? own->rootCanvas() : nullptr;

    // Behind the list, a screen-wide catcher closes it when pressed.
    if (root) {
        // Anchored to the corners of the root canvas with no extra size, so it covers all of it
        // wherever the dropdown sits.
        auto* blocker = RectTransform::Create("Blocker", root->rectTransform());
        blocker->SetAnchors({0, 0}, {1, 1});
        blocker->SetSizeDelta({0, 0});
        blocker->SetAnchoredPosition({0, 0});
        auto* canvas = blocker->gameObject()->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        // One below the list: the catcher lies over the other canvases but leaves the items
        // reachable.
        canvas->SetSortingOrder(kListSortingOrder - 1);
        auto* image = blocker->gameObject()->AddComponent<Image>();
        // Fully transparent, so the screen behind stays visible.
        image->SetColor(Color(0, 0, 0, 0));
        auto* button = blocker->gameObject()->AddComponent<Button>();
        button->onClick().AddListener(this, &Dropdown::Hide);
        blocker_ = blocker->gameObject();
    }

    GameObject* list = Instantiate(tmpl->gameObject(), tmpl->transform()->parent());
    if (!list) return;
    list->SetName("Dropdown List");
    auto* listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas) listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    list_ = list;
    items_.clear();

    Toggle* first = list->GetComponentInChildren<Toggle>(true);
    RectTransform* firstRect = first ? first->GetComponent<RectTransform>() : nullptr;
    if (!first || !firstRect) return;
    // Items are stacked downwards by the height of the first: with height 20 and a start at y =
    // -10 they sit at -10, -30, -50.
    float step = firstRect->rect().height;
    Vector2 origin = firstRect->anchoredPosition();
    for (size_t i = 0; i < options_.size(); ++i) {
        // The list's own toggle serves as the first item and the others are cloned from it, so
        // every property set below must be set again for each clone.
        Toggle* item = i == 0 ? first : Instantiate(first, first->transform()->parent());
        if (!item) continue;
        GameObject* go = item->gameObject();
        go->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        go->SetActive(true);
        if (auto* rt = go->GetComponent<RectTransform>())
            rt->SetAnchoredPosition(origin - Vector2(0, step * float(i)));
        if (Text* label = go->GetComponentInChildren<Text>(true)) label->SetText(options_[i].text);
        item->SetGroup(nullptr);
        // Marking the current choice must not count as choosing it, hence no notification.
        item->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        // Drops listeners that came along from the template or the first item, leaving just the
        // one for this index.
        item->onValueChanged().RemoveAllListeners();
        // The toggle's state is ignored, so pressing the current item, which switches it off, also
        // closes the list.
        item->onValueChanged().AddListener(item, [this, index](bool) { OnItemChosen(index); });
        items_.emplace_back(go);
    }
    // The loop did not run, so the template's item would otherwise appear as a choice.
    if (options_.empty()) first->gameObject()->SetActive(false);
    list->SetActive(true);
}

void Dropdown::OnItemChosen(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) {
        // Deactivated first so that the list disappears at once, whenever the destruction itself
        // takes place.
        list->SetActive(false);
        Object::Destroy(list);
    }
    if (GameObject* blocker = blocker_.get()) {
        blocker->SetActive(false);
        Object::Destroy(blocker);
    }
    // Harmless when nothing is open: both branches are skipped and the references are simply
    // cleared again.
    list_ = nullptr;
    blocker_ = nullptr;
    items_.clear();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);  // an authored value may lie past the options
    // Set does nothing when the value is already in range, so the caption has to be filled here.
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and catcher are separate objects outside the dropdown's own, so they are closed
    // with it explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("options", options_)("value", value_)("captionText", captionText_)(
        "captionImage", captionImage_)("template", template_)("onValueChanged", onValueChanged_);
}

LUMORA_REGISTER_COMPONENT(engine::Dropdown);
LUMORA_REGISTER_OPERATION(engine::Dropdown, Show);
LUMORA_REGISTER_OPERATION(engine::Dropdown, Hide);
LUMORA_REGISTER_OPERATION(engine::Dropdown, SetValue);

}  // namespace engine
