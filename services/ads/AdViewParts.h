// The pieces the local services draw their screens with (the house ads, the review sheet): an
// overlay canvas of their own, a modal card over a dark backdrop, plain rectangles, coloured
// images, labels, buttons and a small house made of images.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace services::adview {

// Above every canvas of the game (its loading screen draws at 40), so an ad covers it all.
constexpr int kFullScreenSortingOrder = 100;
// Above the HUD and the game's popups, below a full-screen ad.
constexpr int kBannerSortingOrder = 90;
// The size the full-screen card is laid out for; other screens scale it, halfway between
// matching their width and their height, as the game's own canvases do.
constexpr engine::Vector2 kReferenceResolution{1280, 720};

// The colours of the cards.
constexpr engine::Color kBackdropColor{0, 0, 0, 0.82f};
constexpr engine::Color kCardColor{0.98f, 0.97f, 0.93f};
constexpr engine::Color kInkColor{0.16f, 0.16f, 0.21f};
constexpr engine::Color kMutedColor{0.38f, 0.38f, 0.44f};
constexpr engine::Color kButtonColor{0.24f, 0.45f, 0.74f};

// A root object with an overlay canvas of `sortingOrder`, kept across scene loads. With
// `scaleWithScreen` its units follow kReferenceResolution, else they are screen pixels.
engine::Canvas* MakeOverlayCanvas(const std::string& name, int sortingOrder, bool scaleWithScreen);

// A full-screen card: an overlay canvas named `name` of kFullScreenSortingOrder, scaled from
// kReferenceResolution and kept across scene loads, a "Backdrop" filling the screen that takes
// every pointer meant for the game below, and a "Card" of `cardSize` in the middle.
struct Modal {
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* card = nullptr;
};
Modal MakeModal(const std::string& name, engine::Vector2 cardSize);

// A button `name` in the bottom-right corner of `card`, inset by `inset`, with the label (its
// child "Label") `text`.
engine::Button* MakeCornerButton(const std::string& name, engine::RectTransform* card,
                                 engine::Vector2 inset, engine::Vector2 size,
                                 const std::string& text);

// An element under `parent` with the given anchors (min, max), pivot, anchored position and
// size delta.
engine::RectTransform* MakeRect(const std::string& name, engine::RectTransform* parent,
                                engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                engine::Vector2 pivot, engine::Vector2 position,
                                engine::Vector2 size);
// An element filling its parent.
engine::RectTransform* MakeFill(const std::string& name, engine::RectTransform* parent);

// A plain coloured image on `rect`; it lets pointers through unless `blocksPointers`.
engine::Image* Paint(engine::RectTransform* rect, engine::Color color, bool blocksPointers = false);
// A label on `rect`.
engine::Text* Label(engine::RectTransform* rect, const std::string& text, int fontSize,
                    engine::Color color, int alignment /* engine::TextAnchor */, bool bold = false);

// A house (roof, walls, door, two windows) 160 by 140 units times `scale`, centred on `parent`
// and moved by `offset`. The roof is a square turned 45 degrees whose lower half the walls cover.
engine::RectTransform* BuildHouse(engine::RectTransform* parent, float scale,
                                  engine::Vector2 offset = {0, 0});

}  // namespace services::adview
