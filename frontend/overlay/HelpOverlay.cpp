/*
 * Shows a centred window with a two-column table of keys and actions, filled from the current
 * bindings on each draw while visible.
 */
#include "frontend/overlay/HelpOverlay.h"

#include <imgui.h>

namespace frontend {

void HelpOverlay::Draw(const DesktopBindings& bindings) {
    if (!visible_) return;
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // The 0.5 pivot puts the window's middle, not its corner, on the centre of the work area.
    ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + viewport->WorkSize.x * 0.5f,
                                   viewport->WorkPos.y + viewport->WorkSize.y * 0.5f),
                            ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowBgAlpha(0.9f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoSavedSettings;
    // Passing &visible_ lets the window's close button hide the overlay. A false result means
    // nothing needs drawing, but End is still due.
    if (!ImGui::Begin("Controls (F1)", &visible_, flags)) {
        ImGui::End();
        return;
    }
    if (ImGui::BeginTable("controls", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV)) {
        for (const HelpLine& line : HelpLines(bindings)) {
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            ImGui::TextUnformatted(line.keys.c_str());
            ImGui::TableSetColumnIndex(1);
            ImGui::TextUnformatted(line.action.c_str());
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

}  // namespace frontend
