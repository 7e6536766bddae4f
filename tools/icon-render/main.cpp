// icon-render: draws an icon for every item the shop sells from that item's own model, the way
// the shop shows it, and writes the sprites the shop configuration points at.
//
//   icon-render [--assets DIR] [--manifest FILE]
//
// Needs a display (scripts/render-icons runs it under xvfb). The manifest (icons.json beside this
// file) names the template of each item; a sold item it does not name gets a letter tile, and the
// tool says which; a model it names that is not sold is drawn too. Writes <out>/<Name>.png and
// <out>/Icons.json (a texture and a sprite a name).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session/ProjectSetup.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "frontend/Frontend.h"
#include "tools/icon-render/IconManifest.h"
#include "tools/icon-render/LetterTile.h"
#include "tools/icon-render/ModelIcon.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kShop = "config/shop/ShopConfigGroup.json";

// An asset of the content by its reference ("path.json#id", or "path.json" for a file of one),
// read as plain JSON: the shop's files point at the icons this tool is about to write, so they
// cannot be loaded as assets before it has run.
nlohmann::json ReadAsset(const fs::path& assets, const std::string& reference) {
    const std::size_t hash = reference.find('#');
    const std::string file = reference.substr(0, hash);
    std::ifstream in(assets / file);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return nlohmann::json();
    if (hash == std::string::npos) return j;
    const std::string id = reference.substr(hash + 1);
    for (const nlohmann::json& a : j.value("assets", nlohmann::json::array()))
        if (a.value("id", std::string()) == id) return a;
    return nlohmann::json();
}

std::string AssetOf(const nlohmann::json& field) {
    return field.is_object() ? field.value("asset", std::string()) : std::string();
}

// The names of what the shop sells, in shelf order: household items by their id, pets by kind.
std::vector<std::string> SoldNames(const fs::path& assets, std::string* error) {
    std::vector<std::string> names;
    const nlohmann::json shop = ReadAsset(assets, kShop);
    if (!shop.is_object()) {
        *error = std::string("cannot read ") + kShop;
        return names;
    }
    for (const char* group : {"InteractableGroupConfig", "PetGroupConfig"}) {
        const nlohmann::json items =
            shop.value(group, nlohmann::json::object()).value("Items", nlohmann::json::array());
        for (const nlohmann::json& ref : items) {
            const nlohmann::json entry = ReadAsset(assets, AssetOf(ref));
            if (!entry.is_object()) continue;
            if (entry.contains("PetType")) {
                names.push_back(entry.value("PetType", std::string()));
                continue;
            }
            const nlohmann::json item =
                ReadAsset(assets, AssetOf(entry.value("ItemConfig", nlohmann::json())));
            if (item.is_object()) names.push_back(item.value("itemId", std::string()));
        }
    }
    // Each name once, in the order first sold.
    std::vector<std::string> unique;
    for (const std::string& n : names)
        if (!n.empty() && std::find(unique.begin(), unique.end(), n) == unique.end())
            unique.push_back(n);
    return unique;
}

std::string SpriteFile(const std::vector<std::string>& names, const std::string& outDir, int size) {
    std::string text = "{\n  \"assets\": [\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        text += "    {\"id\": \"" + n + "Texture\", \"type\": \"Texture\", \"image\": \"" + outDir +
                "/" + n + ".png\", \"width\": " + std::to_string(size) +
                ", \"height\": " + std::to_string(size) + ", \"wrapMode\": \"Clamp\"},\n";
        text += "    {\"id\": \"" + n + "\", \"type\": \"Sprite\", \"texture\": {\"asset\": \"#" +
                n + "Texture\"}}" + (i + 1 < names.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "icon-render: %s\n", why.c_str());
    return 1;
}

}  // namespace

// Missing or malformed files are reported; a manifest field of the wrong type ends the tool
// through terminate with the JSON library's message, which is enough for a build tool.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    fs::path assets = fs::path(LUMORA_SOURCE_DIR) / "assets";
    fs::path manifestFile = fs::path(LUMORA_SOURCE_DIR) / "tools" / "icon-render" / "icons.json";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--assets" || arg == "--manifest") && i + 1 < argc) {
            (arg == "--assets" ? assets : manifestFile) = argv[++i];
        } else {
            return Fail("usage: icon-render [--assets DIR] [--manifest FILE]");
        }
    }
    std::string error;
    const auto manifest = icon_render::ReadManifest(manifestFile, &error);
    if (!manifest) return Fail(error);
    if (!lumora::ProjectSetup::HoldsAssets(assets)) return Fail(assets.string() + " holds no game");

    std::vector<std::string> sold = SoldNames(assets, &error);
    if (!error.empty()) return Fail(error);
    // The manifest's other models are pictures the game shows elsewhere (a character's thought
    // bubble asking for a dish): drawn after the shop's, by name.
    for (const auto& [name, model] : manifest->models)
        if (std::find(sold.begin(), sold.end(), name) == sold.end()) sold.push_back(name);
    engine::World world;
    lumora::ProjectSetup::Apply(world, assets);
    // The items' templates point at the sprites too: they load against the file about to be
    // written.
    world.content().AddFile(manifest->outDir + "/Icons.json",
                            SpriteFile(sold, manifest->outDir, manifest->size));

    frontend::WindowOptions options;
    options.title = "icon-render";
    options.width = 320;
    options.height = 240;
    options.vsync = false;
    options.hidden = true;
    options.audio = false;
    options.openUrls = false;
    auto window = frontend::Frontend::Open(world, options, &error);
    if (!window) return Fail("no window: " + error);

    const fs::path outDir = assets / manifest->outDir;
    fs::create_directories(outDir);
    std::vector<std::string> names;
    for (const std::string& name : sold) {
        icon_render::IconImage image;
        const auto model = manifest->models.find(name);
        if (model == manifest->models.end()) {
            std::printf("icon-render: %s has no model to draw: a tile with its initial\n",
                        name.c_str());
            image = icon_render::LetterTile(name, manifest->size);
        } else {
            auto drawn =
                icon_render::DrawModelIcon(model->second, manifest->size, manifest->supersample);
            if (!drawn.error.empty()) return Fail(name + ": " + drawn.error);
            image = std::move(drawn.image);
            std::printf("icon-render: %s drawn from %s\n", name.c_str(),
                        model->second.templatePath.c_str());
        }
        const fs::path file = outDir / (name + ".png");
        if (const std::string why = icon_render::WritePng(image, file); !why.empty())
            return Fail(why);
        names.push_back(name);
    }
    std::ofstream sprites(outDir / "Icons.json", std::ios::trunc);
    sprites << SpriteFile(names, manifest->outDir, manifest->size);
    if (!sprites) return Fail("cannot write " + (outDir / "Icons.json").string());
    return 0;
}
