// Authored layout sizes for an element, over what its graphic would ask for; or takes the
// element out of layout altogether. A negative size means "not set".
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Keeps the authored sizes and offers them through ILayoutElement, where LayoutUtility passes over
// the negative ones and lets another element on the same object answer instead.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { Set(ignoreLayout_, v); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }

    // LayoutUtility counts live components only, so turning this one on or off can change the
    // result although no field changed.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void Reflect(Fields& f) override;

private:
    template <class T>
    void Set(T& field, T v) {
        // Writing the same value again, for example once a frame, queues no rebuild. The
        // comparison is exact, so even a tiny difference counts.
        if (field == v) return;
        field = v;
        SetDirty();
    }
    void SetDirty();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the 0 that LayoutGroup and LayoutGraphic report: a preferred width of 200 here
    // beats a label's 340 on the same object.
    int layoutPriority_ = 1;
};

}  // namespace engine
