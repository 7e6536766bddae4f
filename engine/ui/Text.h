// A label: a string (rich text by default) in a font size and style, placed in its rectangle by
// alignment, wrapping and overflow. It measures itself through the UI system's font metrics, so
// layouts size around it and a point can be mapped to the link under it.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/LayoutGraphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Camera;

class Text : public LayoutGraphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The font the front-end draws with (a name it knows); empty for its default.
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);

    TextSettings settings() const;
    const FontMetrics& metrics() const;
    // The characters placed in the rectangle (the front-end draws these).
    TextLayoutResult Layout() const;
    // The size the text needs with lines at most `bounds.x` wide (when it wraps).
    Vector2 GetPreferredValues(Vector2 bounds) const;
    // The id of the link under a screen point (see RectTransformUtility for the camera).
    std::optional<std::string> FindLinkAt(Vector2 screenPoint, Camera* camera) const;

    // Unwrapped.
    float preferredWidth() const override;
    // Wrapped at the current width.
    float preferredHeight() const override;

    void Reflect(Fields& f) override;

private:
    template <class T>
    void Set(T& field, T v) {
        if (field == v) return;
        field = std::move(v);
        SetLayoutDirty();
    }

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
};

}  // namespace engine
