/*
 * Clicks a button found by path without a real pointer. ClickButton first runs a chain of checks,
 * each with its own refusal and message, then builds the event data of a finished left click and
 * sends it to the object's click handlers. The helpers above it explain a failed lookup, find a
 * disabled canvas and work out where the click lands.
 */
#include "engine/ui/ClickButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

ClickResult Refuse(ClickRefusal refusal, std::string error) {
    return ClickResult{refusal, std::move(error)};
}

std::string Quoted(std::string_view path) {
    return "'" + std::string(path) + "'";
}

// Leaves out dead objects, objects without a scene and those in the world's template scene, so
// none of them can match a path.
bool Placed(const GameObject& go, World& world) {
    return go.alive() && go.scene() && go.scene() != world.templateScene();
}

// The object at the path, inactive ones included (GameObject::Find sees only active ones), so
// an inactive button is told apart from a wrong path.
GameObject* FindIncludingInactive(World& world, std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // A path without a slash matches a name at any depth. With one, the first part must name a
    // root: "Play/Row/Go" looks for a parentless "Play" and then for "Row/Go" below it.
    const std::size_t slash = path.find('/');
    for (const auto& go : world.objects().objects()) {
        if (!Placed(*go, world)) continue;
        if (slash == std::string_view::npos) {
            if (go->name() == path) return go.get();
            continue;
        }
        if (go->transform()->parent() || go->name() != path.substr(0, slash)) continue;
        // When the rest of the path is not under this root the search goes on, as another root may
        // have the same name.
        if (Transform* t = go->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// The disabled canvas at or above the object, if any: it hides the object from taps.
GameObject* HidingCanvas(GameObject& go) {
    // Begins at the object itself, so a disabled canvas on the button counts too.
    for (Transform* t = go.transform(); t; t = t->parent()) {
        for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>())
            if (!canvas->enabled()) return t->gameObject();
    }
    return nullptr;
}

Vector2 ScreenCentre(GameObject& go) {
    auto* rect = go.GetComponent<RectTransform>();
    // An object without a rectangle has no area on screen, so the click is reported at the origin.
    if (!rect) return {0, 0};
    Canvas* canvas = go.GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenRect(*rect, canvas ? canvas->eventCamera() : nullptr)
        .center();
}

}  // namespace

ClickResult ClickButton(std::string_view path) {
    World* world = World::Current();
    if (!world) return Refuse(ClickRefusal::NoWorld, "there is no world to click " + Quoted(path));
    // An empty path never reaches the lookup and ends as NotFound.
    GameObject* go = path.empty() ? nullptr : GameObject::Find(path);
    if (!go) {
        // This second, wider search only chooses the message; an object found by it is still not
        // clicked.
        if (path.empty() || !FindIncludingInactive(*world, path))
            return Refuse(ClickRefusal::NotFound, "no object has the path " + Quoted(path));
        return Refuse(ClickRefusal::Inactive, Quoted(path) + " is inactive");
    }
    Button* button = go->GetComponent<Button>();
    if (!button) return Refuse(ClickRefusal::NotAButton, Quoted(path) + " is not a button");
    // Asked before IsInteractable so that a disabled button gets its own reason instead of the
    // general one.
    if (!button->enabled())
        return Refuse(ClickRefusal::Disabled, "the button " + Quoted(path) + " is disabled");
    if (GameObject* canvas = HidingCanvas(*go)) {
        return Refuse(ClickRefusal::Hidden, Quoted(path) + " is hidden: the canvas of '" +
                                                canvas->name() + "' is disabled");
    }
    if (!button->IsInteractable())
        return Refuse(ClickRefusal::NotInteractable, Quoted(path) + " is not interactable");

    // A tap's click, pressed and released on the button within one frame.
    const Vector2 at = ScreenCentre(*go);
    PointerEventData data(EventSystem::current());
    data.pointerId = EventSystem::kMousePointerId;
    data.button = PointerButton::Left;
    data.position = data.pressPosition = at;
    data.clickCount = 1;
    data.clickTime = Time::unscaledTime();
    data.eligibleForClick = true;
    // No raycast is made, so the hit is filled in by hand. It must be complete before it is copied
    // to the press raycast below.
    data.pointerCurrentRaycast.gameObject = go;
    data.pointerCurrentRaycast.screenPosition = at;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pointerEnter = go;
    // Press and current target are the same object, as for a tap that did not slide off.
    data.pointerPress = go;
    data.rawPointerPress = go;
    EventDispatch::Execute(go, data, &IPointerClickHandler::OnPointerClick);
    // A default result has refusal None, which reads as clicked.
    return {};
}

}  // namespace engine
