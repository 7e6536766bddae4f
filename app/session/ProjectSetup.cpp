/*
 * Holds the project's fixed tables and finds the folder with its content. A folder qualifies when
 * it contains the first scene of the build list, so the search and the scene loading share one
 * table. Apply hands the tables and the chosen folder to a world and must run before scenes are
 * loaded by index.
 */
#include "app/session/ProjectSetup.h"

#include <array>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace lumora {

namespace fs = std::filesystem;

namespace {

// Number 3 is not used, which is why each entry carries its own. The array size must match the
// entries: a larger one would add blank entries for layer 0, and Apply would then erase the name
// "Default".
constexpr std::array<ProjectLayer, 11> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {6, "FPV"},
    {7, "Interactable"},
    {8, "Wall"},
    {9, "Ground"},
    {10, "DartBoardScore"},
    {11, "Sand"},
}};

// The position is the scene's index: GameSession::Start loads 0, and HoldsAssets looks for that
// same entry.
constexpr std::array<std::string_view, 2> kBuildList{"scenes/Splash.json", "scenes/Gameplay.json"};

}  // namespace

std::span<const ProjectLayer> ProjectSetup::Layers() {
    return kLayers;
}

std::span<const std::string_view> ProjectSetup::BuildList() {
    return kBuildList;
}

bool ProjectSetup::HoldsAssets(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(dir / kBuildList[0], ec);
}

fs::path ProjectSetup::FindAssets(const fs::path& option, const fs::path& executable) {
    // A folder named by the player is taken or refused; there is no fallback to another one.
    if (!option.empty()) return HoldsAssets(option) ? option : fs::path{};
    std::error_code ec;
    fs::path exe = executable.empty() ? fs::path{} : fs::weakly_canonical(executable, ec);
    // An installed game keeps them in share/lumora beside bin/; a build tree sits below the
    // source folder.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        // For /opt/game/bin/lumora this tries assets and share/lumora/assets under /opt/game/bin,
        // then under /opt/game, /opt and the root.
        for (const fs::path& candidate : {dir / "assets", dir / "share" / "lumora" / "assets"}) {
            if (HoldsAssets(candidate)) return candidate;
        }
        // The root's parent is the root itself, so without this the loop would not end.
        if (dir == dir.root_path()) break;
    }
    const fs::path source = fs::path(LUMORA_SOURCE_DIR) / "assets";
    return HoldsAssets(source) ? source : fs::path{};
}

void ProjectSetup::Apply(engine::World& world, const fs::path& assets) {
    for (const ProjectLayer& layer : kLayers)
        world.SetLayerName(layer.number, std::string(layer.name));
    world.content().SetRoot(assets);
    engine::SceneManager::SetBuildList(
        std::vector<std::string>(kBuildList.begin(), kBuildList.end()));
}

}  // namespace lumora
