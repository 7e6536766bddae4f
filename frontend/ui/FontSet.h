// The fonts the window draws with, in Dear ImGui's atlas: the overlay font for the debug and
// help panels, and one face per text style for the game's UI. DejaVu from the system's fonts is
// used when present; otherwise every face falls back to the toolkit's built-in font.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TextTypes.h"
#include "frontend/ui/AtlasFontMetrics.h"

struct ImFont;

namespace frontend {

class FontSet {
public:
    // Pixel size the UI faces are rasterised at; other sizes are scaled from it.
    static constexpr float kBakedSize = 40;
    static constexpr float kOverlaySize = 15;

    // Adds the fonts to the current context's atlas and builds it. Call before the renderer
    // makes the atlas texture.
    void Load(const std::vector<std::filesystem::path>& searchFolders = DefaultFolders());

    ImFont* overlay() const { return overlay_; }
    ImFont* face(engine::FontStyle style) const;
    bool usingSystemFonts() const { return systemFonts_; }
    // The metrics of the UI faces, for the world's UI system.
    std::shared_ptr<const AtlasFontMetrics> metrics() const { return metrics_; }

    static std::vector<std::filesystem::path> DefaultFolders();

private:
    ImFont* overlay_ = nullptr;
    std::array<ImFont*, 4> faces_{};
    bool systemFonts_ = false;
    std::shared_ptr<const AtlasFontMetrics> metrics_;
};

}  // namespace frontend
