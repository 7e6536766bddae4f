/*
 * Edits UTF-8 text from typed characters and keys and shows it in a label. OnTextInput splits its
 * input at line breaks, handing the runs between them to Insert and the breaks to OnKey; changes
 * from either end in Edited, which stores the text and raises onValueChanged_. The caret counts
 * characters, not bytes, so text is decoded before it is edited. An edit lasts from
 * ActivateInputField to DeactivateInputField, and selecting or deselecting the element leads to
 * the same two methods.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters beyond ASCII count as letters (names and chat in other languages).
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

}  // namespace

// Decides whether a character may go in at a position of the text so far. The position must not
// exceed the text's length, since some types look at the character before it; both callers keep to
// that. Line breaks are refused here as control characters, so code that allows them handles them
// itself.
bool InputField::IsValidChar(ContentType type, const std::u32string& current, int position,
                             char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never go in
    switch (type) {
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // Nothing may go before a leading minus: with "-12", a digit at position 0 is refused.
            if (IsDigit(c)) return !(position == 0 && !current.empty() && current[0] == U'-');
            if (c == U'-') return position == 0 && (current.empty() || current[0] != U'-');
            // One separator in all, point or comma, so "1.5" accepts neither again.
            if (type == ContentType::DecimalNumber && (c == U'.' || c == U','))
                return current.find(U'.') == std::u32string::npos &&
                       current.find(U',') == std::u32string::npos;
            return false;
        }
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name:
            if (IsLetter(c)) return true;
            // Refused at the start and right after another space or apostrophe.
            if (c == U' ' || c == U'\'')
                return position > 0 && current[size_t(position - 1)] != U' ' &&
                       current[size_t(position - 1)] != U'\'';
            return false;
        case ContentType::EmailAddress: {
            if (IsAsciiLetter(c) || IsDigit(c)) return true;
            if (c == U'@') return current.find(U'@') == std::u32string::npos;
            if (c == U'.') return position > 0 && current[size_t(position - 1)] != U'.';
            static const std::u32string kAllowed = U"!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(c) != std::u32string::npos;
        }
        default:
            return true;
    }
}

// Filters the text as if it were typed in order, checking each character against those already
// accepted: "1-2" in an integer field becomes "12".
void InputField::Set(std::string text, bool notify) {
    std::u32string in = Utf8::Decode(text);
    std::u32string out;
    for (char32_t c : in) {
        if (c == U'\r') continue;
        if (c == U'\n' && multiLine()) {
            out.push_back(c);
            continue;
        }
        if (!IsValidChar(contentType_, out, static_cast<int>(out.size()), c)) continue;
        out.push_back(c);
    }
    // Cut after filtering, so refused characters don't use up the limit.
    if (characterLimit_ > 0 && out.size() > size_t(characterLimit_))
        out.resize(size_t(characterLimit_));
    std::string value = Utf8::Encode(out);
    caret_ = std::min(caret_, static_cast<int>(out.size()));
    // Unchanged text raises no event, but the label is still refreshed, as what it shows also
    // depends on the content type.
    if (value == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(value);
    UpdateLabel();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
    // Zero means no limit, and negative values are turned into it.
    characterLimit_ = std::max(0, n);
    SetText(text_);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

void InputField::SetCaretPosition(int p) {
    caret_ = std::clamp(p, 0, static_cast<int>(Utf8::Length(text_)));
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) {
        bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        // One star for each character, not each byte, so the label's length matches the caret
        // positions.
        if (masked)
            label->SetText(std::string(Utf8::Length(text_), '*'));
        else
            label->SetText(text_);
    }
    if (Graphic* ph = placeholder_.get()) ph->SetEnabled(text_.empty());
}

// Starts an edit and remembers the text so that Escape can bring it back. The focus flag is set
// before the element is selected: if selecting calls back here through OnSelect, the edit has
// already begun and the remembered text stays as it is.
void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!focused_) {
        focused_ = true;
        textAtFocus_ = text_;
        caret_ = static_cast<int>(Utf8::Length(text_));
    }
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

// The flag drops before the event is raised, so a listener that calls this again finds nothing to
// end and onEndEdit_ comes once for each edit.
void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

// Callers move caret_ first, so listeners see a caret that fits the new text. When no character
// was accepted the text is the same and no event is raised.
void InputField::Edited(std::u32string chars) {
    std::string value = Utf8::Encode(chars);
    if (value == text_) return;
    text_ = std::move(value);
    UpdateLabel();
    onValueChanged_.Invoke(text_);
}

// Checks each character against the text as it grows: "1.2.3" typed into an empty decimal field
// gives "1.23". A refused character is skipped, while reaching the limit drops the rest.
void InputField::Insert(const std::u32string& typed) {
    std::u32string chars = Utf8::Decode(text_);
    int caret = std::clamp(caret_, 0, static_cast<int>(chars.size()));
    for (char32_t c : typed) {
        if (characterLimit_ > 0 && chars.size() >= size_t(characterLimit_)) break;
        if (!IsValidChar(contentType_, chars, caret, c)) continue;
        chars.insert(chars.begin() + caret, c);
        ++caret;
    }
    caret_ = caret;
    Edited(std::move(chars));
}

// onSubmit_ is raised before the edit ends, so it comes ahead of onEndEdit_. The selection is read
// afterwards, because a listener may have changed it.
void InputField::Submit() {
    onSubmit_.Invoke(text_);
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);  // ends the edit through OnDeselect
    else
        DeactivateInputField();
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || readOnly_ || !IsInteractable()) return;
    std::u32string typed;
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            // The run before the break goes in first, so Enter acts on the text typed up to that
            // point.
            if (!typed.empty()) Insert(typed);
            typed.clear();
            OnKey(UIKey::Enter);
            // Enter may have submitted the text and ended the edit; what follows is then dropped.
            // In a field that submits, "ab" and "cd" with a break between them submits "ab" and
            // loses "cd".
            if (!focused_) return;
            continue;
        }
        typed.push_back(c);
    }
    if (!typed.empty()) Insert(typed);
}

void InputField::OnKey(UIKey key) {
    if (!focused_) return;
    std::u32string chars = Utf8::Decode(text_);
    int n = static_cast<int>(chars.size());
    // The caret indexes the decoded characters below, so it is brought into range first.
    caret_ = std::clamp(caret_, 0, n);
    switch (key) {
        case UIKey::Backspace:
            // Read-only fields refuse edits, but the caret keys still work.
            if (readOnly_ || caret_ == 0) return;
            chars.erase(chars.begin() + (caret_ - 1));
            --caret_;
            Edited(std::move(chars));
            return;
        case UIKey::Delete:
            if (readOnly_ || caret_ >= n) return;
            chars.erase(chars.begin() + caret_);
            Edited(std::move(chars));
            return;
        case UIKey::Left:
            caret_ = std::max(0, caret_ - 1);
            return;
        case UIKey::Right:
            caret_ = std::min(n, caret_ + 1);
            return;
        case UIKey::Home:
            caret_ = 0;
            return;
        case UIKey::End:
            caret_ = n;
            return;
        case UIKey::Enter:
            // Here Enter puts a break into the text. It bypasses Insert, whose check refuses
            // control characters, so the limit is tested again. Other line types and read-only
            // fields submit instead.
            if (lineType_ == LineType::MultiLineNewline && !readOnly_) {
                if (characterLimit_ > 0 && n >= characterLimit_) return;
                chars.insert(chars.begin() + caret_, U'\n');
                ++caret_;
                Edited(std::move(chars));
                return;
            }
            Submit();
            return;
        case UIKey::Escape:
            // Restored before the edit ends, so onEndEdit_ receives the earlier text and not the
            // abandoned one.
            SetText(textAtFocus_);
            if (auto* es = EventSystem::current();
                es && es->currentSelectedGameObject() == gameObject())
                es->SetSelectedGameObject(nullptr);
            else
                DeactivateInputField();
            return;
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // A field disabled in the middle of an edit still ends it and raises onEndEdit_.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Reflect(Fields& f) {
    Selectable::Reflect(f);
    f("text", text_)("characterLimit", characterLimit_)("contentType", contentType_)(
        "lineType", lineType_)("readOnly", readOnly_)("textComponent", textComponent_)(
        "placeholder", placeholder_)("onValueChanged", onValueChanged_)("onEndEdit", onEndEdit_)(
        "onSubmit", onSubmit_);
}

LUMORA_REGISTER_COMPONENT(engine::InputField);
LUMORA_REGISTER_OPERATION(engine::InputField, SetText);
LUMORA_REGISTER_OPERATION(engine::InputField, ActivateInputField);
LUMORA_REGISTER_OPERATION(engine::InputField, DeactivateInputField);

}  // namespace engine
