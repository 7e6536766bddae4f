/*
 * Queues a layout rebuild on the object's RectTransform and lists the authored sizes under their
 * field names.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty() {
    // Without a RectTransform there is no layout to queue; the new value is just stored.
    if (auto* rt = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

// Hands over the fields themselves, not the setters, so nothing here calls SetDirty.
void LayoutElement::Reflect(Fields& f) {
    f("ignoreLayout", ignoreLayout_)("minWidth", minWidth_)("minHeight", minHeight_)(
        "preferredWidth", preferredWidth_)("preferredHeight", preferredHeight_)(
        "flexibleWidth", flexibleWidth_)("flexibleHeight", flexibleHeight_)("layoutPriority",
                                                                            layoutPriority_);
}

LUMORA_REGISTER_COMPONENT(engine::LayoutElement);

}  // namespace engine
