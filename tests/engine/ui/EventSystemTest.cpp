/*
 * Checks how pointer input becomes UI callbacks: which graphic a point hits, which object handles
 * the event, and in what order enter, press, drag, click and exit arrive. Most tests build boxes
 * under the fixture's canvas, feed a tap, queued pointer actions or injected device input, and
 * compare a shared log of "Name:Event" strings. Others call RaycastAll directly and look at the
 * hits. Pointer actions are only queued, so a test has to call Process or step a frame before it
 * reads the results. The canvas centre is screen point (400, 300) with y pointing up, so a box at
 * {-100, 0} is centred on (300, 300).
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

using uitest::Recorder;
using uitest::UiWorld;
using Log_ = std::vector<std::string>;

// The recorder keeps the address of the log, so the log must live as long as the component can
// still receive events. Passing one log to several graphics puts their events in a single
// sequence, which lets a test check order across objects.
Recorder* Listen(Graphic* g, Log_& log) {
    auto* r = g->gameObject()->AddComponent<Recorder>();
    r->log = &log;
    return r;
}

bool Has(const Log_& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Members are destroyed in reverse order of declaration, so ui goes before log. Swapping the two
// would leave recorders holding a dangling pointer during teardown.
struct EventSystemTest : ::testing::Test {
    Log_ log;  // outlives the world, whose objects write to it
    UiWorld ui;
    RectTransform* root = nullptr;
    void SetUp() override { root = ui.MakeCanvas()->rectTransform(); }
};

TEST_F(EventSystemTest, ClickPassesThroughAGraphicThatIsNoRaycastTarget) {
    Graphic* button = UiWorld::Box(root, "Button", {0, 0}, {100, 100});
    Listen(button, log);
    Graphic* glow = UiWorld::Box(root, "Glow", {0, 0}, {300, 300});  // later sibling: on top
    // Glow covers x 250 to 550 and Button 350 to 450, so the tap point lies in both. With its
    // raycast target off, Glow drops out of the hit test and Button is reached.
    glow->SetRaycastTarget(false);

    ui.Tap({400, 300});
    // A touch: the lifted finger leaves the button.
    EXPECT_EQ(log,
              (Log_{"Button:Enter", "Button:Down", "Button:Up", "Button:Click", "Button:Exit"}));

    glow->SetRaycastTarget(true);
    log.clear();
    // Glow now takes the hit. It has no recorder and Button is its sibling, not its ancestor, so
    // nothing bubbles there and the log stays empty.
    ui.Tap({410, 300});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, ABlockingCanvasGroupStopsClicksBelowIt) {
    Graphic* button = UiWorld::Box(root, "Button", {0, 0}, {100, 100});
    Listen(button, log);
    // A full-screen popup above the button, faded out but still catching pointers.
    auto* popup = UiWorld::Rect(root, "Popup", {0, 0}, {800, 600});
    auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
    // Alpha affects what is seen, not what is hit: the backdrop still swallows the tap below.
    group->SetAlpha(0);
    UiWorld::Box(popup, "Backdrop", {0, 0}, {800, 600});

    ui.Tap({400, 300});
    EXPECT_TRUE(log.empty());

    group->SetBlocksRaycasts(false);
    ui.Tap({400, 300});
    EXPECT_TRUE(Has(log, "Button:Click"));

    // A child group cannot block again under a parent that lets pointers through...
    log.clear();
    auto* inner = UiWorld::Rect(popup, "Inner", {0, 0}, {800, 600});
    // This group keeps its default settings. The tap still passes because the parent group has
    // blocking switched off and the inner one takes its parents into account.
    inner->gameObject()->AddComponent<CanvasGroup>();
    UiWorld::Box(inner, "InnerBackdrop", {0, 0}, {800, 600});
    ui.Tap({400, 300});
    EXPECT_TRUE(Has(log, "Button:Click"));
    // ...unless it ignores its parents.
    log.clear();
    // Once the parents are ignored, the inner group's own blocking setting counts and
    // InnerBackdrop stops the tap.
    inner->gameObject()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    ui.Tap({400, 300});
    EXPECT_TRUE(log.empty());
}

// The tap hits Label, which is drawn over the middle of Card. Each event then climbs the parents
// until it finds a handler, so Card logs the full sequence under its own name, exactly as if it
// had been hit itself.
TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAbove) {
    Graphic* card = UiWorld::Box(root, "Card", {0, 0}, {200, 200});
    Listen(card, log);
    UiWorld::Box(card->rectTransform(), "Label", {0, 0}, {50, 20});  // no handler of its own
    ui.Tap({400, 300});
    EXPECT_EQ(log, (Log_{"Card:Enter", "Card:Down", "Card:Up", "Card:Click", "Card:Exit"}));
}

TEST_F(EventSystemTest, HoverEntersAndExitsAlongTheHierarchy) {
    Graphic* panel = UiWorld::Box(root, "Panel", {0, 0}, {400, 400});
    Listen(panel, log);
    Graphic* a = UiWorld::Box(panel->rectTransform(), "A", {-100, 0}, {50, 50});
    Graphic* b = UiWorld::Box(panel->rectTransform(), "B", {100, 0}, {50, 50});
    Listen(a, log);
    Listen(b, log);
    // Queues one move and processes it at once, so the log holds the effect of that single step.
    // No pointer id is given, which matches the IsPointerOverGameObject calls below that also omit
    // it.
    auto move = [&](Vector2 p) {
        ui.events->Pointer(PointerAction::Move, p);
        ui.events->Process();
    };
    // A spans x 275 to 325. Entering runs from the hit object up through its ancestors, hence A
    // before Panel.
    move({300, 300});  // over A (inside the panel)
    EXPECT_EQ(log, (Log_{"A:Enter", "Panel:Enter"}));
    log.clear();
    // The old and the new target share Panel as an ancestor, so only the part of the chain below
    // it changes. Exits are sent before enters.
    move({500, 300});  // over B: the panel stays entered
    EXPECT_EQ(log, (Log_{"A:Exit", "B:Enter"}));
    log.clear();
    move({10, 10});  // off everything
    EXPECT_EQ(log, (Log_{"B:Exit", "Panel:Exit"}));
    EXPECT_FALSE(ui.events->IsPointerOverGameObject());
    // This point lies between A and B but inside Panel, so Panel itself is the object under the
    // pointer.
    move({400, 300});
    EXPECT_TRUE(ui.events->IsPointerOverGameObject());
}

// Logs drag callbacks without an object name and sums the deltas, so a test can check both their
// order and that no movement is lost. The log pointer must be set before the first event, since
// the callbacks use it without a null check.
struct DragRecorder : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    Log_* log = nullptr;
    Vector2 total{0, 0};
    void OnBeginDrag(PointerEventData&) override { log->push_back("BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        total += e.delta;
        log->push_back("Drag");
    }
    void OnEndDrag(PointerEventData&) override { log->push_back("EndDrag"); }
};

TEST_F(EventSystemTest, ADragAboveAButtonCancelsItsClickPastTheThreshold) {
    Graphic* list = UiWorld::Box(root, "List", {0, 0}, {400, 400});
    auto* drag = list->gameObject()->AddComponent<DragRecorder>();
    drag->log = &log;
    Graphic* item = UiWorld::Box(list->rectTransform(), "Item", {0, 0}, {100, 100});
    Listen(item, log);

    // A small wobble stays a click.
    ui.events->Pointer(PointerAction::Down, {400, 300}, 0);
    // Five units of travel stay under the drag threshold, so the release still counts as a click
    // on Item although its parent List could take a drag.
    ui.events->Pointer(PointerAction::Move, {405, 300}, 0);
    ui.events->Pointer(PointerAction::Up, {405, 300}, 0);
    ui.events->Process();
    EXPECT_TRUE(Has(log, "Item:Click"));
    EXPECT_FALSE(Has(log, "BeginDrag"));

    log.clear();
    ui.events->Pointer(PointerAction::Down, {400, 300}, 0);
    // Twenty units pass the threshold. This one move starts the drag on List, releases Item
    // without a click and also delivers the first Drag.
    ui.events->Pointer(PointerAction::Move, {400, 320}, 0);
    ui.events->Pointer(PointerAction::Move, {400, 330}, 0);
    ui.events->Pointer(PointerAction::Up, {400, 330}, 0);
    ui.events->Process();
    // Item gets its Up when the drag begins, not when the finger lifts, and gets no second one
    // later. Exit comes last because the finger is still over Item until then.
    EXPECT_EQ(log, (Log_{"Item:Enter", "Item:Down", "BeginDrag", "Item:Up", "Drag", "Drag",
                         "EndDrag", "Item:Exit"}));
    // The first delta includes the distance used up in passing the threshold: 20 from the first
    // move plus 10 from the second gives 30.
    EXPECT_EQ(drag->total, Vector2(0, 30));
}

// Each pointer id keeps its own press and hover state. The two presses overlap in time and are
// released in the opposite order, yet both boxes get their click.
TEST_F(EventSystemTest, SeveralTouchesAtOnce) {
    Graphic* left = UiWorld::Box(root, "Left", {-200, 0}, {100, 100});
    Graphic* right = UiWorld::Box(root, "Right", {200, 0}, {100, 100});
    Listen(left, log);
    Listen(right, log);
    ui.events->Pointer(PointerAction::Down, {200, 300}, 0);
    ui.events->Pointer(PointerAction::Down, {600, 300}, 1);
    ui.events->Process();
    EXPECT_TRUE(ui.events->IsPointerOverGameObject(0));
    EXPECT_TRUE(ui.events->IsPointerOverGameObject(1));
    ui.events->Pointer(PointerAction::Up, {600, 300}, 1);
    ui.events->Pointer(PointerAction::Up, {200, 300}, 0);
    ui.events->Process();
    EXPECT_TRUE(Has(log, "Left:Click"));
    EXPECT_TRUE(Has(log, "Right:Click"));
    EXPECT_FALSE(ui.events->IsPointerOverGameObject(0));  // a lifted finger hovers nothing
}

TEST_F(EventSystemTest, QueuedEventsRunBeforeUpdateOfTheNextFrame) {
    Graphic* button = UiWorld::Box(root, "Button", {0, 0}, {100, 100});
    Listen(button, log);
    ui.events->Pointer(PointerAction::Down, {400, 300}, 0);
    ui.events->Pointer(PointerAction::Up, {400, 300}, 0);
    // Queuing has no side effect on the UI: handlers run when the frame is stepped, without an
    // explicit call to Process.
    EXPECT_TRUE(log.empty());
    ui.world.StepFrames(1);
    EXPECT_TRUE(Has(log, "Button:Click"));
}

// The click count grows when a press follows the previous one quickly and starts again at 1 after
// a long gap. The world steps 60 frames a second, so 6 frames are 0.1 s and give a count of 2,
// while 60 frames are 1 s and reset it.
TEST_F(EventSystemTest, QuickPressesCountClicks) {
    struct Counter : Behaviour, IPointerClickHandler {
        std::vector<int> counts;
        void OnPointerClick(PointerEventData& e) override { counts.push_back(e.clickCount); }
    };
    auto* c = UiWorld::Box(root, "B", {0, 0}, {100, 100})->gameObject()->AddComponent<Counter>();
    ui.Tap({400, 300});
    ui.world.StepFrames(6);  // 0.1 s
    ui.Tap({400, 300});
    ui.world.StepFrames(60);  // 1 s: too slow for a double
    ui.Tap({400, 300});
    EXPECT_EQ(c->counts, (std::vector<int>{1, 2, 1}));
}

// Canvas sorting order decides first: 10 for Top, then the fixture's canvas, then -1 for Under,
// whatever order they were created in. Within one canvas a child comes before its parent, because
// it is drawn over it.
TEST_F(EventSystemTest, RaycastAllOrdersHitsFrontFirstAcrossCanvases) {
    Graphic* back = UiWorld::Box(root, "Back", {0, 0}, {300, 300});
    Graphic* front = UiWorld::Box(back->rectTransform(), "Front", {0, 0}, {100, 100});
    front->gameObject()->SetLayer(5);
    Canvas* top = ui.MakeCanvas("Top", 10);
    UiWorld::Box(top->rectTransform(), "Popup", {0, 0}, {50, 50});
    Canvas* under = ui.MakeCanvas("Under", -1);
    UiWorld::Box(under->rectTransform(), "Hud", {0, 0}, {500, 500});

    std::vector<RaycastResult> hits;
    ui.events->RaycastAll({400, 300}, hits);
    std::vector<std::string> names;
    for (const auto& h : hits)
        names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Popup", "Front", "Back", "Hud"}));
    EXPECT_EQ(hits[1].layer, 5);
    EXPECT_EQ(hits[0].canvas, top);
    EXPECT_EQ(hits[0].sortingOrder, 10);

    // The vector still holds the four earlier hits. A size of 1 afterwards shows that RaycastAll
    // replaces the contents and does not append. Back ends at x 550, while Hud reaches 650.
    ui.events->RaycastAll({600, 300}, hits);  // outside Back, inside Hud
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Hud");
}

TEST_F(EventSystemTest, MasksClipHits) {
    auto* viewport = UiWorld::Box(root, "Viewport", {0, 0}, {100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Row spans x 200 to 600 but its masked parent only 350 to 450, which makes x 560 a point on
    // the row that the mask cuts off.
    Graphic* row = UiWorld::Box(viewport->rectTransform(), "Row", {0, 0}, {400, 20});
    std::vector<RaycastResult> hits;
    ui.events->RaycastAll({560, 300}, hits);  // on the row, outside the viewport
    EXPECT_TRUE(hits.empty());
    ui.events->RaycastAll({420, 300}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject, row->gameObject());
    // An inactive or disabled mask clips nothing.
    viewport->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    ui.events->RaycastAll({560, 300}, hits);
    // The single hit is Row: the point is outside the viewport's own box, which the mask setting
    // does not change.
    ASSERT_EQ(hits.size(), 1u);
}

TEST_F(EventSystemTest, ADisabledLayerCanvasHidesItsSubtree) {
    auto* layer = RectTransform::Create("PopupLayer", root);
    auto* layerCanvas = layer->gameObject()->AddComponent<Canvas>();
    auto* inner = RectTransform::Create("Inner", layer);
    // Overriding the sorting gives the nested canvas its own place in the draw order, but it does
    // not detach it from the parent. It still disappears with the outer canvas and does not count
    // as a root canvas.
    inner->gameObject()->AddComponent<Canvas>()->SetOverrideSorting(true);
    UiWorld::Box(inner, "Popup", {0, 0}, {100, 100});
    std::vector<RaycastResult> hits;
    ui.events->RaycastAll({400, 300}, hits);
    EXPECT_EQ(hits.size(), 1u);
    layerCanvas->SetEnabled(false);
    ui.events->RaycastAll({400, 300}, hits);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(inner->gameObject()->GetComponent<Canvas>()->isRootCanvas());
}

// Three separate switches are tried: the graphic, its game object and the canvas. Each is restored
// before the next is used, so an empty result has just one cause.
TEST_F(EventSystemTest, InactiveAndDisabledElementsAreNotHit) {
    Graphic* a = UiWorld::Box(root, "A", {0, 0}, {100, 100});
    std::vector<RaycastResult> hits;
    a->SetEnabled(false);
    ui.events->RaycastAll({400, 300}, hits);
    EXPECT_TRUE(hits.empty());
    a->SetEnabled(true);
    a->gameObject()->SetActive(false);
    ui.events->RaycastAll({400, 300}, hits);
    EXPECT_TRUE(hits.empty());
    a->gameObject()->SetActive(true);
    root->gameObject()->GetComponent<Canvas>()->SetEnabled(false);
    ui.events->RaycastAll({400, 300}, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(EventSystemTest, DeviceInputReachesTheUi) {
    Graphic* button = UiWorld::Box(root, "Button", {0, 0}, {100, 100});
    Listen(button, log);
    // Input enters here at the device level, not through ui.events->Pointer, so the world must
    // step a frame to carry it to the UI. A touch that begins and ends within one frame still
    // yields a click.
    InputInjector in;
    in.TouchBegan(3, {400, 300});
    in.TouchEnded(3, {400, 300});
    ui.world.StepFrames(1);
    EXPECT_TRUE(Has(log, "Button:Click"));

    // A touch the system takes away is released without a click.
    log.clear();
    in.TouchBegan(4, {400, 300});
    // The press gets a frame of its own, so the button is already held when the cancel arrives.
    ui.world.StepFrames(1);
    in.TouchCanceled(4);
    ui.world.StepFrames(1);
    EXPECT_EQ(log, (Log_{"Button:Enter", "Button:Down", "Button:Up", "Button:Exit"}));

    // The mouse hovers and clicks; with device input off nothing arrives.
    log.clear();
    in.MouseMove({400, 300});
    in.MouseButtonDown();
    in.MouseButtonUp();
    ui.world.StepFrames(1);
    // Unlike a lifted finger, the mouse stays where it is after the release, so no Exit follows.
    EXPECT_EQ(log, (Log_{"Button:Enter", "Button:Down", "Button:Up", "Button:Click"}));
    EXPECT_TRUE(ui.events->IsPointerOverGameObject());
    ui.events->SetReceiveDeviceInput(false);
    log.clear();
    in.MouseButtonDown();
    in.MouseButtonUp();
    ui.world.StepFrames(1);
    EXPECT_TRUE(log.empty());
}

// The moves name no button, yet the handler sees the right one because that is the button held.
// The first move of 40 units passes the drag threshold and already delivers a Drag, so two moves
// give two drags.
TEST_F(EventSystemTest, AMouseMoveDragsWithEveryHeldButton) {
    Graphic* area = UiWorld::Box(root, "Area", {0, 0}, {400, 400});
    struct RightDrag : Behaviour, IDragHandler {
        int drags = 0;
        void OnDrag(PointerEventData& e) override {
            if (e.button == PointerButton::Right) ++drags;
        }
    };
    auto* d = area->gameObject()->AddComponent<RightDrag>();
    ui.events->Pointer(PointerAction::Down, {400, 300}, EventSystem::kMousePointerId,
                       PointerButton::Right);
    ui.events->Pointer(PointerAction::Move, {400, 340});
    ui.events->Pointer(PointerAction::Move, {400, 360});
    ui.events->Process();
    EXPECT_EQ(d->drags, 2);
}

}  // namespace
}  // namespace engine
