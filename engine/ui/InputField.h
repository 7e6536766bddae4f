// An editable line (or block) of text. It takes focus when pressed or selected; typed text and
// editing keys reach it from the input system (InputInjector::TypeText and key presses) through
// the event system, which hands them to the selected object. Content types restrict what may be
// typed; a character limit counts characters, not bytes.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Slot.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const std::string& text() const { return text_; }
    // Filtered by the content type and cut to the limit; raises onValueChanged on a change.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // 0: no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int n);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);
    // In characters from the start.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int p);

    Slot<std::string>& onValueChanged() { return onValueChanged_; }
    // Focus lost: by submitting, by pressing elsewhere, or by Escape (which restores the text
    // from when editing began).
    Slot<std::string>& onEndEdit() { return onEndEdit_; }
    Slot<std::string>& onSubmit() { return onSubmit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(UIKey key) override;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Fields& f) override;

    // Whether `c` may go in at `position` of `current` for the content type.
    static bool IsValidChar(ContentType type, const std::u32string& current, int position,
                            char32_t c);

private:
    void Set(std::string text, bool notify);
    void Insert(const std::u32string& chars);
    void Edited(std::u32string chars);
    void Submit();
    void UpdateLabel();
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int caret_ = 0;
    bool focused_ = false;
    std::string textAtFocus_;
    Slot<std::string> onValueChanged_;
    Slot<std::string> onEndEdit_;
    Slot<std::string> onSubmit_;
};

}  // namespace engine
