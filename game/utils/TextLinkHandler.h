// Opens the web link of the rich text under a click.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
class Canvas;
class Text;
}  // namespace engine

namespace game {

class TextLinkHandler : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& e) override;

    // A link opens when its id contains "www" and it is an http or https address.
    static bool IsOpenableLink(const std::string& id);

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
