/*
 * SaveToPng checks its settings, draws the camera into a temporary target, makes the folder and
 * writes the pixels out. Each step runs only if the one before succeeded, and the first failure
 * ends the call with its reason.
 */
#include "game/gameplay/misc/RenderTextureToPng.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderTexture.h"

namespace game {

void RenderTextureToPng::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

engine::RenderStatus RenderTextureToPng::SaveToPng() {
    auto fail = [](std::string why) {
        // Logged before the move below, which leaves the text unspecified.
        engine::Log::Error("RenderTextureToPng: " + why);
        return engine::RenderStatus::Error(std::move(why));
    };
    if (!currentCamera) return fail("no camera to draw");
    if (imageResolution.x <= 0 || imageResolution.y <= 0)
        return fail("the image size " + std::to_string(imageResolution.x) + "x" +
                    std::to_string(imageResolution.y) + " is empty");
    if (saveName.empty()) return fail("no file name");

    auto target = std::make_shared<engine::RenderTexture>(imageResolution.x, imageResolution.y, 24,
                                                          engine::RenderTextureFormat::ARGB32);
    const auto previous = currentCamera->targetTexture();
    currentCamera->SetTargetTexture(target);
    const engine::RenderStatus drawn = currentCamera->Render();
    // Put back before the result is checked, so that a failed draw does not leave the camera bound
    // to the temporary target.
    currentCamera->SetTargetTexture(previous);
    if (!drawn) return fail(drawn.message);

    std::error_code ec;
    // With an error code the call reports failure instead of throwing. A folder that already
    // exists is no error, and the code stays clear when the path is empty.
    if (!savePath.empty()) std::filesystem::create_directories(savePath, ec);
    if (ec) return fail("cannot make the folder " + savePath + ": " + ec.message());
    const engine::RenderStatus written =
        target->ReadPixelsToPng(savePath + "/" + saveName + ".png");
    if (!written) return fail(written.message);
    return written;
}

void RenderTextureToPng::Reflect(engine::Fields& f) {
    f("currentCamera", currentCamera);
    // The size is exposed as a list of two whole numbers, width then height.
    f.Property(
        "imageResolution",
        [this] {
            return std::vector<int>{imageResolution.x, imageResolution.y};
        },
        [this](const std::vector<int>& size) {
            // A list of another length is ignored and the former size stays; zero or negative
            // values are accepted here and refused in SaveToPng.
            if (size.size() == 2) imageResolution = {size[0], size[1]};
        });
    f("saveName", saveName)("savePath", savePath);
}

LUMORA_REGISTER_COMPONENT(game::RenderTextureToPng);
LUMORA_REGISTER_OPERATION(game::RenderTextureToPng, SaveToPng);

}  // namespace game
