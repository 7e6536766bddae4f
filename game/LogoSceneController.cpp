/*
 * Plays one sequence on start: a wait, the fade, then the load of the Splash scene. With or
 * without a fade image it takes LogoSeconds plus FadeSeconds, 3.3 s, before the load begins.
 */
#include "game/LogoSceneController.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/SceneIndex.h"

namespace game {

void LogoSceneController::Start() {
    // Without the fade the logo still leaves on time.
    if (!fade) engine::Log::Warning("LogoSceneController: no fade image");
    // Starts fully transparent, so that the logo is visible and the tween has only the alpha to
    // raise to 1.
    if (fade) fade->SetColor(engine::Color(0, 0, 0, 0));

    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Wait(LogoSeconds);
    if (fade) {
        sequence.Then(
            engine::UITweens::ToColor(fade.get(), engine::Color(0, 0, 0, 1), FadeSeconds));
    } else {
        // Stands in for the fade's length to keep the timing equal.
        sequence.Wait(FadeSeconds);
    }
    sequence.Call(
        [] { engine::SceneManager::LoadSceneAsync(static_cast<int>(SceneIndex::Splash)); });
    sequence.LinkTo(this);

    engine::Application::SetTargetFrameRate(60);
}

void LogoSceneController::Reflect(engine::Fields& f) {
    f("fade", fade);
}

LUMORA_REGISTER_COMPONENT(LogoSceneController);

}  // namespace game
