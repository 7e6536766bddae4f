// A graphic that layouts size around its content (an image's sprite, a label's characters): it
// asks for no minimum and no flexible space, only its preferred size, and has the layout rebuilt
// when it is enabled, disabled or its content changes.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutGraphic : public Graphic, public ILayoutElement {
public:
    float minWidth() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetLayoutDirty();
};

}  // namespace engine
