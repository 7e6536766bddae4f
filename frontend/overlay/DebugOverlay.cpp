/*
 * Draws the debug window with Dear ImGui: frame timing, renderer counters, recent log lines, then
 * the added panels. Panels write through the Inspector interface, so the same panel code serves
 * the window in Draw and any other inspector given to WritePanels. Draw must run inside an ImGui
 * frame and does nothing while the overlay is hidden.
 */
#include "frontend/overlay/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "frontend/render/SceneRenderer.h"

namespace frontend {

namespace {

class ImGuiInspector final : public Inspector {
public:
    void Text(std::string_view line) override {
        // Passes both ends because a string_view need not be null-terminated; the methods below
        // copy to a string for the same reason.
        ImGui::TextUnformatted(line.data(), line.data() + line.size());
    }
    void Field(std::string_view label, std::string_view value) override {
        const std::string l(label), v(value);
        ImGui::TextDisabled("%s", l.c_str());
        // A fixed column lines the values up whatever the label's length.
        ImGui::SameLine(160);
        ImGui::TextUnformatted(v.c_str());
    }
    void Separator() override { ImGui::Separator(); }
    bool Button(std::string_view label) override {
        return ImGui::Button(std::string(label).c_str());
    }
};

ImVec4 LevelColor(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return {1.0f, 0.8f, 0.3f, 1};
        case engine::LogLevel::Error:
            return {1.0f, 0.4f, 0.4f, 1};
        default:
            return {0.85f, 0.85f, 0.85f, 1};
    }
}

}  // namespace

void DebugOverlay::AddPanel(std::string title, InspectorPanel panel) {
    // Empty panels are refused here, so the drawing loops can call each one without checking.
    if (!panel) return;
    panels_.push_back({std::move(title), std::move(panel)});
}

void DebugOverlay::WritePanels(Inspector& inspector) const {
    for (const Panel& p : panels_) {
        inspector.Text(p.title);
        p.draw(inspector);
    }
}

void DebugOverlay::Draw(const FrameStats& stats, const FrameCounters& counters, int uiItems) {
    if (!visible_) return;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(430, 520), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.85f);
    // ImGui clears visible_ when the window's close button is used. End is required even when
    // Begin returns false for a collapsed window.
    if (!ImGui::Begin("Debug (F3)", &visible_)) {
        ImGui::End();
        return;
    }
    ImGui::Text("%.1f fps   %.2f ms   worst %.2f ms", stats.framesPerSecond(),
                stats.average() * 1000.0f, stats.worst() * 1000.0f);
    float ms[FrameStats::kCapacity];
    const size_t n = stats.CopyMilliseconds(ms, FrameStats::kCapacity);
    // The graph's top is at least 34 ms, so quick frames do not look like spikes; a worst frame of
    // 50 ms raises it to 55.
    const float top = std::max(34.0f, stats.worst() * 1000.0f * 1.1f);
    ImGui::PlotLines("##frames", ms, static_cast<int>(n), 0, "frame time (ms)", 0.0f, top,
                     ImVec2(-1, 70));
    ImGui::Text("cameras %d   draws %d   particles %d   ui %d", counters.cameras,
                counters.drawCalls, counters.particles, uiItems);
    if (ImGui::CollapsingHeader("Log", ImGuiTreeNodeFlags_DefaultOpen)) {
        const std::vector<engine::LogEntry> recent = engine::Log::Recent();
        // Skips to the newest entries: with 20 in the log and 14 shown, it starts at index 6. The
        // test keeps the unsigned subtraction from wrapping.
        const size_t first = recent.size() > kLogLines ? recent.size() - kLogLines : 0;
        for (size_t i = first; i < recent.size(); ++i) {
            ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(recent[i].level));
            ImGui::TextWrapped("%s", recent[i].text.c_str());
            ImGui::PopStyleColor();
        }
    }
    ImGuiInspector inspector;
    for (const Panel& p : panels_) {
        if (!ImGui::CollapsingHeader(p.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // The title scopes the widget ids, so buttons with the same label in differently titled
        // panels stay distinct.
        ImGui::PushID(p.title.c_str());
        p.draw(inspector);
        ImGui::PopID();
    }
    ImGui::End();
}

}  // namespace frontend
