/*
 * Fills Dear ImGui's atlas with an overlay font and four text faces, from DejaVu files if they can
 * be loaded and otherwise from the built-in font. The steps depend on their order: fonts are
 * added, the atlas is built, and only then are metrics copied from the finished glyph data. An
 * ImGui context must exist before Load.
 */
#include "frontend/ui/FontSet.h"

#include <imgui.h>

#include <algorithm>
#include <system_error>

#include "engine/base/Log.h"

namespace frontend {

namespace {

// Folders are tried in order and the first hit wins. The error_code overload makes an unreadable
// folder count as a miss instead of throwing. An empty path means the file was not found.
std::filesystem::path Find(const std::vector<std::filesystem::path>& folders, const char* file) {
    std::error_code ec;
    for (const auto& folder : folders) {
        const std::filesystem::path p = folder / file;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

// The array holds inclusive pairs of first and last code point, ended by 0. It is static because
// the atlas keeps the pointer and reads it again when it builds.
const ImWchar* GlyphRanges() {
    // Latin with its accents, general punctuation and currency signs: what the game's texts use.
    static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x0100, 0x024F, 0x1E00,
                                      0x1EFF, 0x2000, 0x206F, 0x20A0, 0x20CF,
                                      0x2190, 0x21FF, 0x2600, 0x26FF, 0};
    return kRanges;
}

}  // namespace

std::vector<std::filesystem::path> FontSet::DefaultFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
            "/usr/local/share/fonts"};
}

ImFont* FontSet::face(engine::FontStyle style) const {
    const int i = std::clamp(static_cast<int>(style), 0, 3);
    // A missing face gives way to the regular one; before Load both are null, and so is the
    // result.
    return faces_[static_cast<size_t>(i)] ? faces_[static_cast<size_t>(i)] : faces_[0];
}

void FontSet::Load(const std::vector<std::filesystem::path>& folders) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    // Clearing destroys the fonts already in the atlas, so ImFont pointers taken before this call
    // must not be used after it.
    atlas->Clear();
    const char* files[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                            "DejaVuSans-BoldOblique.ttf"};
    const std::filesystem::path regular = Find(folders, files[0]);
    systemFonts_ = !regular.empty();
    if (systemFonts_) {
        ImFontConfig overlayConfig;
        overlayConfig.OversampleH = 2;
        overlay_ =
            atlas->AddFontFromFileTTF(regular.c_str(), kOverlaySize, &overlayConfig, GlyphRanges());
        for (int i = 0; i < 4; ++i) {
            std::filesystem::path p = Find(folders, files[i]);
            // A missing bold or oblique file is replaced by the regular one, so that style still
            // gets a face of its own, only without the different look.
            if (p.empty()) p = regular;
            ImFontConfig config;
            config.OversampleH = 1;
            config.OversampleV = 1;
            faces_[static_cast<size_t>(i)] =
                atlas->AddFontFromFileTTF(p.c_str(), kBakedSize, &config, GlyphRanges());
        }
    }
    // This also catches a file that was found but gave no font. Clearing removes whatever was
    // added before the failure, and then one built-in font stands in for the overlay and all four
    // faces.
    if (!overlay_ || !faces_[0]) {
        engine::Log::Warning(
            "frontend: DejaVu fonts not found; drawing text with the built-in font");
        atlas->Clear();
        systemFonts_ = false;
        overlay_ = atlas->AddFontDefault();
        faces_.fill(overlay_);
    }
    atlas->Build();
    std::array<FontFaceMetrics, 4> m;
    for (int i = 0; i < 4; ++i)
        m[static_cast<size_t>(i)] =
            FontFaceMetrics::FromFont(*face(static_cast<engine::FontStyle>(i)));
    // A new object is made on each load, so a holder of the earlier metrics keeps a valid copy of
    // the old numbers.
    metrics_ = std::make_shared<AtlasFontMetrics>(std::move(m));
    ImGui::GetIO().FontDefault = overlay_;
}

}  // namespace frontend
