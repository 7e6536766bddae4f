/*
 * Holds a label's string and style and passes them to TextLayout for measuring, placing and link
 * lookup. The setters go through Set, which marks the layout dirty only on a real change. No
 * result is kept here: each query works from the current fields, rectangle and metrics, so callers
 * that need several answers from one layout should hold on to it.
 */
#include "engine/ui/Text.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Text::SetText(std::string text) {
    Set(text_, std::move(text));
}
void Text::SetFont(std::string font) {
    Set(font_, std::move(font));
}
void Text::SetFontSize(int size) {
    // Sizes of zero or less become 1.
    Set(fontSize_, size > 0 ? size : 1);
}
void Text::SetFontStyle(FontStyle style) {
    Set(fontStyle_, style);
}
void Text::SetAlignment(TextAnchor a) {
    Set(alignment_, a);
}
void Text::SetLineSpacing(float s) {
    Set(lineSpacing_, s);
}
void Text::SetSupportRichText(bool v) {
    Set(richText_, v);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    Set(horizontalOverflow_, m);
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    Set(verticalOverflow_, m);
}

TextSettings Text::settings() const {
    TextSettings s;
    s.style = {fontSize_, fontStyle_, color()};
    s.richText = richText_;
    s.alignment = alignment_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.lineSpacing = lineSpacing_;
    return s;
}

const FontMetrics& Text::metrics() const {
    // Stands in when there is no game object or UI system, so text can still be measured. It is
    // static because the function returns a reference.
    static const FixedAdvanceFontMetrics fallback;
    UISystem* ui = UISystem::Of(gameObject() ? gameObject()->world() : nullptr);
    return ui ? ui->fontMetrics() : fallback;
}

TextLayoutResult Text::Layout() const {
    RectTransform* rt = rectTransform();
    return TextLayout::Layout(text_, settings(), rt ? rt->rect() : Rect(), metrics());
}

Vector2 Text::GetPreferredValues(Vector2 bounds) const {
    return TextLayout::PreferredSize(text_, settings(), bounds.x, metrics());
}

float Text::preferredWidth() const {
    // A wrap width of 0 turns wrapping off, so this is the widest line between line feeds.
    return TextLayout::PreferredSize(text_, settings(), 0, metrics()).x;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // The height depends on the current width, so the width has to be settled before this is
    // asked.
    float width = rt ? rt->rect().width : 0;
    return TextLayout::PreferredSize(text_, settings(), width, metrics()).y;
}

std::optional<std::string> Text::FindLinkAt(Vector2 screenPoint, Camera* camera) const {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, camera, local))
        return std::nullopt;
    TextLayoutResult layout = Layout();
    // The link is returned as a copy because the pointer leads into the local layout, which ends
    // with this call.
    if (const std::string* link = layout.LinkAt(local)) return *link;
    return std::nullopt;
}

void Text::Reflect(Fields& f) {
    Graphic::Reflect(f);
    f("text", text_)("font", font_)
        .Property(
            "fontSize", [this] { return fontSize_; }, [this](int v) { SetFontSize(v); })(
            "fontStyle", fontStyle_)("alignment", alignment_)("lineSpacing", lineSpacing_)(
            "supportRichText", richText_)("horizontalOverflow", horizontalOverflow_)(
            "verticalOverflow", verticalOverflow_);
}

LUMORA_REGISTER_COMPONENT(engine::Text);

}  // namespace engine
