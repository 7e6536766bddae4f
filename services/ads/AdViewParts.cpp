/*
 * Assembles UI objects in code from small helpers. MakeRect creates and places an element, Paint
 * and Label each add one component to an element that exists, and the modal, the button and the
 * house are composed from these. Each helper returns what it made, so callers can nest further
 * parts in it, and no pointer is kept here. Creation order matters: later siblings draw over
 * earlier ones, which puts the card above its backdrop and the walls above the roof.
 */
#include "services/ads/AdViewParts.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTypes.h"

namespace services::adview {

namespace {

constexpr engine::Color kWalls{0.96f, 0.87f, 0.70f};
constexpr engine::Color kRoof{0.72f, 0.25f, 0.20f};
constexpr engine::Color kDoor{0.45f, 0.28f, 0.15f};
constexpr engine::Color kWindow{0.62f, 0.83f, 0.96f};

}  // namespace

engine::Canvas* MakeOverlayCanvas(const std::string& name, int sortingOrder, bool scaleWithScreen) {
    engine::RectTransform* root = engine::RectTransform::Create(name);
    engine::GameObject* go = root->gameObject();
    // A negative index means there is no such layer; the object then stays on the one it was
    // created with.
    if (const int ui = engine::LayerMask::NameToLayer("UI"); ui >= 0) go->SetLayer(ui);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(sortingOrder);
    if (scaleWithScreen) {
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(kReferenceResolution);
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    // Marking the root also keeps whatever is built under it later.
    engine::Object::DontDestroyOnLoad(go);
    return canvas;
}

Modal MakeModal(const std::string& name, engine::Vector2 cardSize) {
    engine::Canvas* canvas =
        MakeOverlayCanvas(name, kFullScreenSortingOrder, /*scaleWithScreen=*/true);
    engine::RectTransform* root = canvas->rectTransform();
    // Made before the card, so the card draws over it.
    Paint(MakeFill("Backdrop", root), kBackdropColor, /*blocksPointers=*/true);
    const engine::Vector2 centre{0.5f, 0.5f};
    engine::RectTransform* card = MakeRect("Card", root, centre, centre, centre, {0, 0}, cardSize);
    Paint(card, kCardColor, /*blocksPointers=*/true);
    return {canvas, card};
}

engine::Button* MakeCornerButton(const std::string& name, engine::RectTransform* card,
                                 engine::Vector2 inset, engine::Vector2 size,
                                 const std::string& text) {
    const engine::Vector2 corner{1, 0};
    // Anchor and pivot share the corner, so x is negated to move inwards: inset {32, 28} with size
    // {140, 48} on a 560 wide card spans x 388 to 528, starting 28 above the bottom.
    engine::RectTransform* rect =
        MakeRect(name, card, corner, corner, corner, {-inset.x, inset.y}, size);
    // The face has to take the pointers, because Label turns them off for the text on top.
    engine::Image* face = Paint(rect, kButtonColor, /*blocksPointers=*/true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    Label(MakeFill("Label", rect), text, 22, engine::Color::white,
          int(engine::TextAnchor::MiddleCenter), /*bold=*/true);
    return button;
}

engine::RectTransform* MakeRect(const std::string& name, engine::RectTransform* parent,
                                engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                engine::Vector2 pivot, engine::Vector2 position,
                                engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetPivot(pivot);
    // The size is added to the span between the anchors: with equal anchors it is the full size,
    // with stretched ones a difference from the parent's.
    rect->SetGeometry(anchorMin, anchorMax, position, size);
    return rect;
}

engine::RectTransform* MakeFill(const std::string& name, engine::RectTransform* parent) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

engine::Image* Paint(engine::RectTransform* rect, engine::Color color, bool blocksPointers) {
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(blocksPointers);
    return image;
}

engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                    engine::Color color, int alignment, bool bold) {
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    // Callers pass a TextAnchor as an int; it is cast back here without a range check.
    label->SetAlignment(static_cast<engine::TextAnchor>(alignment));
    label->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    label->SetRaycastTarget(false);
    return label;
}

engine::RectTransform* BuildHouse(engine::RectTransform* parent, float scale,
                                  engine::Vector2 offset) {
    // Scales sizes and inner positions alike, while `offset` stays in the parent's units.
    const auto s = [scale](engine::Vector2 v) { return v * scale; };
    const engine::Vector2 centre{0.5f, 0.5f};
    const engine::Vector2 bottom{0.5f, 0};
    engine::RectTransform* house =
        MakeRect("House", parent, centre, centre, centre, offset, s({160, 140}));
    // Drawn in child order: the roof first, so the walls hide its lower half. A square of side
    // 120 / sqrt(2) turned 45 degrees is 120 wide, as wide as the walls, and 60 high above them.
    const float roofSide = 120.0f / std::sqrt(2.0f);
    // Centred at height 80, the walls' top edge, the turned square reaches 60 higher, to 140, the
    // full height of the house. Its pivot is the centre so that the turn does not shift it.
    engine::RectTransform* roof =
        MakeRect("Roof", house, bottom, bottom, centre, s({0, 80}), s({roofSide, roofSide}));
    roof->transform()->SetLocalEulerAngles({0, 0, 45});
    Paint(roof, kRoof);
    engine::RectTransform* walls =
        MakeRect("Walls", house, bottom, bottom, bottom, {0, 0}, s({120, 80}));
    Paint(walls, kWalls);
    Paint(MakeRect("Door", walls, bottom, bottom, bottom, {0, 0}, s({28, 44})), kDoor);
    // Both windows hang from the walls' bottom centre. Each covers 24 to 48 units from the middle
    // before scaling, clear of the door's half width of 14 and inside the walls' 60.
    Paint(MakeRect("WindowLeft", walls, bottom, bottom, centre, s({-36, 48}), s({24, 24})),
          kWindow);
    Paint(MakeRect("WindowRight", walls, bottom, bottom, centre, s({36, 48}), s({24, 24})),
          kWindow);
    return house;
}

}  // namespace services::adview
