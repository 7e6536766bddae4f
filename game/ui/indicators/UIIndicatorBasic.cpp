/*
 * Makes the marker once, under this object's transform, then only toggles its active state;
 * _isShow makes repeated calls do nothing.
 */
#include "game/ui/indicators/UIIndicatorBasic.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void UIIndicatorBasic::ShowIndicator() {
    if (_isShow) return;
    _isShow = true;
    if (!_indicator && indicatorPrefab)
        _indicator = engine::Instantiate(indicatorPrefab.get(), transform());
    // Needed for a marker kept from an earlier show, which HideIndicator left inactive.
    if (_indicator) _indicator->SetActive(true);
}

void UIIndicatorBasic::HideIndicator() {
    if (!_isShow) return;
    if (_indicator) _indicator->SetActive(false);
    _isShow = false;
}

void UIIndicatorBasic::Reflect(engine::Fields& f) {
    f("indicatorPrefab", indicatorPrefab);
}

LUMORA_REGISTER_COMPONENT(UIIndicatorBasic);
LUMORA_REGISTER_OPERATION(UIIndicatorBasic, ShowIndicator);
LUMORA_REGISTER_OPERATION(UIIndicatorBasic, HideIndicator);

}  // namespace game
