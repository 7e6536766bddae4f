#include "game/ui/hud/notices/UIFadeNotiBase.h"

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace game {

void UIFadeNotiBase::Show(std::function<void(UIFadeNotiBase*)> onComplete) {
    _onComplete = std::move(onComplete);
    onShow.Invoke();
}

void UIFadeNotiBase::Complete() {
    // Taken out first: the handler may show this notice again from the pool.
    auto done = std::exchange(_onComplete, nullptr);
    if (done) done(this);
}

void UIFadeNotiBase::Reflect(engine::Fields& f) {
    f("onShow", onShow);
}

}  // namespace game
