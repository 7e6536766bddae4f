// A small world with a screen, a canvas and an event system, for UI tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {

// Declaration order matters: the world is constructed before the constructor body uses it. The
// screen size is set first, then the event system is fetched.
struct UiWorld {
    testing::TestWorld world;
    EventSystem* events = nullptr;

    explicit UiWorld(Vector2 screen = {800, 600}) {
        SetScreen(screen);
        events = EventSystem::GetOrCreate();
    }

    // Does not lay out canvases that already exist; call Canvas::ForceUpdateCanvases before
    // reading their rectangles at the new size.
    void SetScreen(Vector2 s) { Screen::SetResolution(int(s.x), int(s.y)); }

    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        auto* go = GameObject::Create(name);
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        // Lays the canvas out at once, so that a test can place children and read corners without
        // stepping a frame.
        Canvas::ForceUpdateCanvases();
        return c;
    }

    // A child rectangle: anchors at the parent's centre, `size` big, `pos` from the centre.
    static RectTransform* Rect(RectTransform* parent, const std::string& name, Vector2 pos,
                               Vector2 size) {
        // Anchors and pivot are left as Create gives them, so `pos` is measured from the parent's
        // centre.
        auto* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    static Graphic* Box(RectTransform* parent, const std::string& name, Vector2 pos, Vector2 size) {
        return Rect(parent, name, pos, size)->gameObject()->AddComponent<Graphic>();
    }

    // Press and release at the same point, handled by one Process call. No frame is stepped, so
    // time does not advance during a tap.
    void Tap(Vector2 p, int pointer = 0) {
        events->Pointer(PointerAction::Down, p, pointer);
        events->Pointer(PointerAction::Up, p, pointer);
        events->Process();
    }
};

// Records the pointer events it hears, as "name:Event".
struct Recorder : Behaviour,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler {
    // Owned by the test, which must set it before any event arrives and keep it alive as long as
    // the recorder. Several recorders can share one log to show the order between objects.
    std::vector<std::string>* log = nullptr;
    void Say(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
    void OnPointerEnter(PointerEventData&) override { Say("Enter"); }
    void OnPointerExit(PointerEventData&) override { Say("Exit"); }
    void OnPointerDown(PointerEventData&) override { Say("Down"); }
    void OnPointerUp(PointerEventData&) override { Say("Up"); }
    void OnPointerClick(PointerEventData&) override { Say("Click"); }
};

}  // namespace engine::uitest
