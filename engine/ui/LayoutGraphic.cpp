#include "engine/ui/LayoutGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGraphic::SetLayoutDirty() {
    // Setters may run before the graphic is on an object.
    if (!gameObject()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGraphic::OnEnable() {
    SetLayoutDirty();
}
void LayoutGraphic::OnDisable() {
    SetLayoutDirty();
}

}  // namespace engine
