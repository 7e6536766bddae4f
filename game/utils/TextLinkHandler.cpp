/*
 * Turns a click on a text into opening the link under it. Awake caches the text and the camera its
 * canvas draws with. A click asks the text which link lies at the pointer position, and only an id
 * that passes IsOpenableLink is handed to the platform.
 */
#include "game/utils/TextLinkHandler.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

LUMORA_REGISTER_COMPONENT(TextLinkHandler);

namespace {

// `prefix` must be given in lower case, since only the characters of `s` are lowered.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool TextLinkHandler::IsOpenableLink(const std::string& id) {
    if (id.find("www") == std::string::npos) return false;
    size_t schemeEnd;
    if (StartsWithNoCase(id, "https://"))
        schemeEnd = 8;
    else if (StartsWithNoCase(id, "http://"))
        schemeEnd = 7;
    else
        return false;
    if (id.size() == schemeEnd || id[schemeEnd] == '/') return false;  // no host
    // What reaches the desktop is one plain address: no spaces or control characters.
    for (unsigned char c : id)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

void TextLinkHandler::Awake() {
    _text = GetComponent<engine::Text>();
    _canvas = GetComponentInParent<engine::Canvas>();
    engine::Canvas* canvas = _canvas.get();
    // An overlay canvas is drawn without a camera, so null is kept for it.
    _camera = canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay
                  ? canvas->worldCamera()
                  : nullptr;
}

void TextLinkHandler::OnPointerClick(engine::PointerEventData& e) {
    engine::Text* text = _text.get();
    if (!text) return;
    auto link = text->FindLinkAt(e.position, _camera.get());
    // An id without "www" is ignored silently; one that has it but fails the full check is logged.
    if (!link || link->find("www") == std::string::npos) return;
    if (!IsOpenableLink(*link)) {
        engine::Log::Warning("TextLinkHandler: not an http or https link, not opened: " + *link);
        return;
    }
    engine::Application::OpenURL(*link);
}

}  // namespace game
