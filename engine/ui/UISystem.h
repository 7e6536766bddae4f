// The UI state of one world: its canvases, the metrics text is measured with, the current event
// system, and the per-frame work (pointer events before Update; canvases fitted to the screen,
// layouts rebuilt and colour fades advanced after LateUpdate).
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class RectTransform;
class Selectable;
class World;

class UISystem final : public System {
public:
    explicit UISystem(World& world);
    ~UISystem() override;

    // The UI system of `world` (made on first use); null without a world.
    static UISystem* Of(World* world);
    static UISystem* Current();

    static constexpr SystemSlot kSlot = SystemSlot::UI;

    void OnStage(FrameStage stage, World& world) override;

    // Root and nested canvases that are enabled, in the order they were enabled.
    std::vector<Canvas*> canvases() const;
    // Root canvases back to front: the order they draw and the reverse of the order they are hit.
    std::vector<Canvas*> rootCanvasesInDrawOrder() const;
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // Fits the screen-space root canvases to the screen.
    void UpdateCanvases();
    // Rebuilds the layouts marked dirty and those whose groups' children changed.
    void RebuildLayouts();
    void MarkLayoutDirty(RectTransform* layoutRoot);
    // The screen in pixels (the one the world's cameras draw on).
    Vector2 screenSize() const;

    const FontMetrics& fontMetrics() const;
    // The front-end installs the metrics of the fonts it draws with; null restores the fallback.
    void SetFontMetrics(std::shared_ptr<const FontMetrics> metrics);

    EventSystem* currentEventSystem() const;
    void SetCurrentEventSystem(EventSystem* system);
    void ForgetEventSystem(EventSystem* system);

    void RegisterSelectable(Selectable* s);
    void UnregisterSelectable(Selectable* s);
    const std::vector<Ref<Selectable>>& selectables() const { return selectables_; }

    // Graphics with a colour fade running, advanced every frame on unscaled time.
    void AddFade(Graphic* g);

private:
    void AdvanceFades(float dt, float unscaledDt);

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    int enableCounter_ = 0;
    std::shared_ptr<const FontMetrics> fontMetrics_;
    FixedAdvanceFontMetrics fallbackMetrics_;
    std::vector<Ref<EventSystem>> eventSystems_;  // last is current
    std::vector<Ref<Selectable>> selectables_;
    std::vector<Ref<Graphic>> fades_;
    std::vector<Ref<RectTransform>> dirtyLayouts_;
    std::vector<Canvas*> walk_;  // the canvases one frame's pass goes over
};

}  // namespace engine
