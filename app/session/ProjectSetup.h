// What the project sets on a world before the game's scenes load: layer names, the scene build
// list and the folder the content comes from.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace engine {
class World;
}

namespace lumora {

struct ProjectLayer {
    int number;
    std::string_view name;
};

struct ProjectSetup {
    // The project's physics layers; scenes and the game's Layer table name them.
    static std::span<const ProjectLayer> Layers();
    // Splash (0) then Gameplay (1).
    static std::span<const std::string_view> BuildList();

    // The assets folder: `option` when given, else the first folder holding the start scene
    // found beside or above the executable, else the source tree's. Empty when none holds it.
    static std::filesystem::path FindAssets(const std::filesystem::path& option,
                                            const std::filesystem::path& executable);
    // True when `dir` holds the start scene.
    static bool HoldsAssets(const std::filesystem::path& dir);

    static void Apply(engine::World& world, const std::filesystem::path& assets);
};

}  // namespace lumora
