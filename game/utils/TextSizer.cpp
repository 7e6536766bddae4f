/*
 * Measures a text and gives its rectangle the preferred size, clamped and padded, on each
 * controlled axis. Refresh, first run from Start, caches the text's rectangle and forces a pass.
 * Update then compares text, size and axes with the values stored at the end of the last pass and
 * does nothing while they agree. A text assigned later needs another Refresh, because the cached
 * rectangle and the null flag change only there.
 */
#include "game/utils/TextSizer.h"

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

LUMORA_REGISTER_COMPONENT(TextSizer);

using engine::RectTransform;

bool TextSizer::Controls(Mode axis) const {
    return (static_cast<int>(ControlAxes) & static_cast<int>(axis)) != 0;
}

engine::Vector2 TextSizer::CurrentSize() const {
    RectTransform* self = _selfRectTransform.get();
    return self ? self->rect().size() : engine::Vector2(0, 0);
}

float TextSizer::MinX() const {
    return Controls(Mode::Horizontal) ? MinSize.x : CurrentSize().x - Padding.x;
}
float TextSizer::MinY() const {
    return Controls(Mode::Vertical) ? MinSize.y : CurrentSize().y - Padding.y;
}
// On an uncontrolled axis this is the room the text has now, which Update passes on as the limit
// for measuring: a 200 wide rectangle with 20 of padding gives 180.
float TextSizer::MaxX() const {
    return Controls(Mode::Horizontal) ? MaxSize.x : CurrentSize().x - Padding.x;
}
float TextSizer::MaxY() const {
    return Controls(Mode::Vertical) ? MaxSize.y : CurrentSize().y - Padding.y;
}

void TextSizer::Awake() {
    if (!Text) Text = GetComponent<engine::Text>();
}

void TextSizer::Start() {
    Refresh();
}

void TextSizer::Refresh() {
    _forceRefresh = true;
    engine::Text* text = Text.get();
    _isTextNull = text == nullptr;
    _textRectTransform = text ? text->rectTransform() : nullptr;
    _selfRectTransform = _textRectTransform;
}

void TextSizer::Update() {
    engine::Text* text = Text.get();
    RectTransform* self = _selfRectTransform.get();
    if (_isTextNull || !text || !self) return;

    engine::Vector2 size = self->rect().size();
    engine::Vector2 d = size - _lastSize;
    // The limit applies to a squared length, so a size change below 0.00001 counts as none.
    if (text->text() == _lastText && glm::dot(d, d) < 1e-10f && !_forceRefresh &&
        ControlAxes == _lastControlAxes)
        return;

    engine::Vector2 preferred = text->GetPreferredValues({MaxX(), MaxY()});
    RectTransform* textRect = _textRectTransform.get();
    if (Controls(Mode::Horizontal)) {
        // With a minimum of 50, a maximum of 300 and padding of 20, a preferred width of 400
        // becomes 300 + 20 = 320.
        float w = engine::Mathf::Clamp(preferred.x, MinX(), MaxX()) + Padding.x;
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
        if (ResizeTextObject && textRect)
            textRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
    }
    if (Controls(Mode::Vertical)) {
        float h = engine::Mathf::Clamp(preferred.y, MinY(), MaxY()) + Padding.y;
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
        if (ResizeTextObject && textRect)
            textRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
    }
    _lastText = text->text();
    // Read back after resizing, so the component's own change is not taken for an outside one at
    // the next update.
    _lastSize = self->rect().size();
    _lastControlAxes = ControlAxes;
    _forceRefresh = false;
}

void TextSizer::Reflect(engine::Fields& f) {
    f("Text", Text)("ResizeTextObject", ResizeTextObject)("Padding", Padding)("MaxSize", MaxSize)(
        "MinSize", MinSize)("ControlAxes", ControlAxes);
}

}  // namespace game
