/*
 * Fills in the amount of a pooled money notice; the showing and completing come from the base
 * class. SetValue must run on every reuse, or the previous amount stays.
 */
#include "game/ui/hud/notices/UIEarnMoneyFadeNoti.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void UIEarnMoneyFadeNoti::SetValue(int value) {
    if (textValue) textValue->SetText("+" + std::to_string(value));
}

void UIEarnMoneyFadeNoti::Reflect(engine::Fields& f) {
    // Keeps the base's onShow among the fields.
    UIFadeNotiBase::Reflect(f);
    f("mainContainer", mainContainer)("textValue", textValue);
}

LUMORA_REGISTER_COMPONENT(game::UIEarnMoneyFadeNoti);
LUMORA_REGISTER_OPERATION(game::UIEarnMoneyFadeNoti, Complete);

}  // namespace game
