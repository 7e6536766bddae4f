// The F3 overlay: frame rate and a frame-time graph, what the renderer drew, the last lines of
// the engine log, and the inspector panels the application added.
#pragma once

#include <string>
#include <vector>

#include "frontend/overlay/FrameStats.h"
#include "frontend/overlay/Inspector.h"

namespace frontend {

struct FrameCounters;

class DebugOverlay {
public:
    static constexpr size_t kLogLines = 14;

    bool visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    void Toggle() { visible_ = !visible_; }

    void AddPanel(std::string title, InspectorPanel panel);
    size_t panelCount() const { return panels_.size(); }
    // Writes every panel into `inspector` (for tests and text dumps).
    void WritePanels(Inspector& inspector) const;

    // Draws the overlay window when visible (inside a toolkit frame).
    void Draw(const FrameStats& stats, const FrameCounters& counters, int uiItems);

private:
    struct Panel {
        std::string title;
        InspectorPanel draw;
    };
    bool visible_ = false;
    std::vector<Panel> panels_;
};

}  // namespace frontend
