/*
 * Keeps the lists of a world's UI objects and runs their work at two points of the frame. Before
 * Update the canvases are fitted and pointer events processed, so events meet current rectangles.
 * After LateUpdate the canvases are fitted again, dirty layouts rebuilt, selectables refreshed and
 * fades advanced, in that order. Objects enter and leave through the register calls, and the lists
 * hold Ref handles that are tested before use, as an object may be gone by then.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/rendering/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

template <class T>
void Prune(std::vector<Ref<T>>& v) {
    std::erase_if(v, [](const Ref<T>& r) { return !r; });
}

// A camera-space canvas whose root has no camera is sorted as an overlay.
bool IsOverlay(const Canvas& c) {
    RenderMode m = c.effectiveRenderMode();
    return m == RenderMode::ScreenSpaceOverlay ||
           (m == RenderMode::ScreenSpaceCamera && !c.rootCanvas()->worldCamera());
}

// Marks the layout root above a changed group, not the group itself. Several changed groups under
// one root lead to a single mark, since MarkLayoutDirty ignores repeats.
void FindChangedGroups(Transform* t, UISystem& ui,
                       const detail::ComponentMatch<LayoutGroup>& group) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // Every element is looked at every frame: match types by id, gather nothing.
    for (const auto& c : go->components()) {
        LayoutGroup* g = c->alive() ? group(c.get()) : nullptr;
        if (g && g->enabled() && g->InputsChanged()) {
            if (RectTransform* rt = g->rectTransform())
                ui.MarkLayoutDirty(LayoutRebuilder::LayoutRoot(*rt));
        }
    }
    for (Transform* child : t->children())
        FindChangedGroups(child, ui, group);
}

}  // namespace

UISystem::UISystem(World& world) : world_(world) {}
UISystem::~UISystem() = default;

UISystem* UISystem::Of(World* world) {
    if (!world) return nullptr;
    // During teardown the system is only looked up, not made anew, so the result can be null.
    if (world->tearingDown()) return world->FindSystem<UISystem>();
    return &world->GetSystem<UISystem>();
}

UISystem* UISystem::Current() {
    return Of(World::Current());
}

void UISystem::OnStage(FrameStage stage, World&) {
    switch (stage) {
        case FrameStage::PreUpdate:
            UpdateCanvases();
            if (EventSystem* es = currentEventSystem()) es->Process();
            break;
        case FrameStage::AfterLateUpdate: {
            UpdateCanvases();
            RebuildLayouts();
            Prune(selectables_);
            // By index, without a copy of every handle each frame: a tint shows nothing that
            // could add or remove selectables.
            for (std::size_t i = 0; i < selectables_.size(); ++i)
                if (Selectable* p = selectables_[i].get()) p->UpdateSelectionState(false);
            // Runs last, so a fade added while the selectables were refreshed gets its first step
            // in this same frame.
            AdvanceFades(Time::deltaTime(), Time::unscaledDeltaTime());
            break;
        }
        default:
            break;
    }
}

std::vector<Canvas*> UISystem::canvases() const {
    std::vector<Canvas*> out;
    for (const auto& c : canvases_)
        if (Canvas* p = c.get()) out.push_back(p);
    return out;
}

// A root's index in this list serves as renderOrder in both the draw list and the raycast, so the
// two agree on which canvas is in front.
std::vector<Canvas*> UISystem::rootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        bool ao = IsOverlay(*a), bo = IsOverlay(*b);
        if (ao != bo) return !ao;  // overlays draw last, over the scene's canvases
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->enableOrder() < b->enableOrder();
    });
    return roots;
}

void UISystem::Register(Canvas* canvas) {
    Prune(canvases_);
    for (const auto& c : canvases_)
        if (c.get() == canvas) return;
    // Breaks ties between equal sorting orders. With A at 1 and B at 2, unregistering A and
    // registering it again gives it 3, and it then draws over B.
    canvas->enableOrder_ = ++enableCounter_;
    canvases_.emplace_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

Vector2 UISystem::screenSize() const {
    return RenderWorld::Of(world_).screenSize();
}

void UISystem::UpdateCanvases() {
    Vector2 screen = screenSize();
    // walk_ is a shared buffer that keeps its capacity between frames. RebuildLayouts fills it
    // too, so nothing called from either loop over it may start one of these two methods.
    walk_.clear();
    for (const auto& ref : canvases_)
        if (Canvas* c = ref.get()) walk_.push_back(c);
    for (Canvas* c : walk_) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->FitToScreen(screen);
        // Every element's Transform stands where its rectangle says, also after content wrote
        // sizes directly, so code reading world positions sees the layout.
        if (RectTransform* rt = c->rectTransform()) rt->ForceUpdateRectTransforms();
    }
}

void UISystem::MarkLayoutDirty(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    for (const auto& r : dirtyLayouts_)
        if (r.get() == layoutRoot) return;
    dirtyLayouts_.emplace_back(layoutRoot);
}

void UISystem::RebuildLayouts() {
    walk_.clear();
    for (const auto& ref : canvases_)
        if (Canvas* c = ref.get()) walk_.push_back(c);
    const detail::ComponentMatch<LayoutGroup> group;
    for (Canvas* c : walk_)
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            FindChangedGroups(c->transform(), *this, group);
    // The marks are swapped out first, so a layout marked dirty during the rebuild waits in
    // dirtyLayouts_ for the next call instead of changing the list being walked.
    std::vector<Ref<RectTransform>> dirty;
    dirty.swap(dirtyLayouts_);
    for (size_t i = 0; i < dirty.size(); ++i) {
        RectTransform* rt = dirty[i].get();
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        // A root below another dirty root is rebuilt with it.
        bool covered = false;
        for (size_t j = 0; j < dirty.size() && !covered; ++j) {
            RectTransform* other = dirty[j].get();
            // With a panel and a list inside it both dirty, the list is covered and only the panel
            // is rebuilt. The covering root need not be checked for being active: `rt` is active
            // in the hierarchy, so its ancestors are too.
            covered = other && other != rt && rt->transform()->IsChildOf(other->transform());
        }
        if (!covered) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
}

// Do not keep the reference across SetFontMetrics, which may release the metrics it points to.
const FontMetrics& UISystem::fontMetrics() const {
    return fontMetrics_ ? *fontMetrics_ : fallbackMetrics_;
}

void UISystem::SetFontMetrics(std::shared_ptr<const FontMetrics> metrics) {
    fontMetrics_ = std::move(metrics);
}

// Searches from the back, so when the latest event system is disabled or gone, the one set before
// it takes over.
EventSystem* UISystem::currentEventSystem() const {
    for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it)
        if (EventSystem* es = it->get(); es && es->isActiveAndEnabled()) return es;
    return nullptr;
}

// Removing it first moves a known system to the end without leaving it in the list twice.
void UISystem::SetCurrentEventSystem(EventSystem* system) {
    ForgetEventSystem(system);
    eventSystems_.emplace_back(system);
}

void UISystem::ForgetEventSystem(EventSystem* system) {
    std::erase_if(eventSystems_,
                  [&](const Ref<EventSystem>& e) { return !e || e.get() == system; });
}

void UISystem::RegisterSelectable(Selectable* s) {
    for (const auto& r : selectables_)
        if (r.get() == s) return;
    selectables_.emplace_back(s);
}

void UISystem::UnregisterSelectable(Selectable* s) {
    std::erase_if(selectables_, [&](const Ref<Selectable>& r) { return !r || r.get() == s; });
}

// One entry per graphic; a second would advance its fade twice in a frame.
void UISystem::AddFade(Graphic* g) {
    for (const auto& r : fades_)
        if (r.get() == g) return;
    fades_.emplace_back(g);
}

// Goes over a copy, because a graphic's step may lead to AddFade and grow fades_. Finished fades
// are removed afterwards by asking each graphic, so one started meanwhile stays. Both time steps
// are handed on, and the graphic takes its pick.
void UISystem::AdvanceFades(float dt, float unscaledDt) {
    auto fades = fades_;
    for (auto& r : fades)
        if (Graphic* g = r.get()) g->AdvanceFade(dt, unscaledDt);
    std::erase_if(fades_, [](const Ref<Graphic>& r) { return !r || !r->isFading(); });
}

}  // namespace engine
