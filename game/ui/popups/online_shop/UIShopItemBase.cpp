#include "game/ui/popups/online_shop/UIShopItemBase.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Smaller than this a name is no longer read at a glance; a longer one wraps instead.
constexpr int kSmallestNameFont = 14;
}  // namespace

void UIShopItemBase::SetName(std::string name) {
    _name = std::move(name);
    engine::Text* label = textName.get();
    if (!label) return;
    label->SetText(_name);
    engine::RectTransform* rect = label->rectTransform();
    if (!rect) return;
    const float width = rect->rect().width;
    while (label->fontSize() > kSmallestNameFont && label->preferredWidth() > width)
        label->SetFontSize(label->fontSize() - 1);
}

}  // namespace game
