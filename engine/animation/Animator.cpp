/*
 * Connects one animator component to the engine, while runtime_ does the state machine's work.
 * Parameter and state calls pass a hash to runtime_ and hand the result code to Report, which
 * turns failures into log lines. In each frame the animation system first calls Advance, which
 * moves the layers and gathers events, and later ApplyPose, which lays the layers' clips over each
 * other on the joints. OnEnable and OnDisable enter the component in the world's list and take it
 * out again.
 */
#include "engine/animation/Animator.h"

#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

// The pointer overload clears controllerAsset_, so the asset is stored after that call; in the
// other order the field would end up null.
void Animator::SetController(AssetRef<AnimatorControllerAsset> asset) {
    SetController(asset ? &asset->controller : nullptr);
    controllerAsset_ = asset;
}

void Animator::Reflect(Fields& f) {
    // The controller and the speed go through functions so that a value written by reflection also
    // reaches runtime_. Writing controllerAsset_ directly would leave the old state machine
    // running.
    f.Property(
        "controller", [this] { return controllerAsset_; },
        [this](AssetRef<AnimatorControllerAsset> a) { SetController(a); });
    f.Property(
        "speed", [this] { return speed(); }, [this](float s) { SetSpeed(s); });
    f("updateMode", updateMode)("fireEvents", fireEvents);
}

// Starts the state machine afresh, even when the same controller is given again. For null the
// runtime returns an empty list, so the loop body never reads the name through a null pointer.
void Animator::SetController(const AnimatorController* controller) {
    controllerAsset_ = nullptr;
    for (const std::string& problem : runtime_.SetController(controller))
        Log::Warning("Animator '" + name() + "', controller '" + controller->name +
                     "': " + problem);
}

// The finished text is also the key of the once-only check. One animator can therefore warn about
// several parameters, but repeats of the same text are dropped. `what` is used by the WrongType
// message alone.
void Animator::Report(AnimatorResult result, int hash, std::string_view name, const char* what) {
    if (result == AnimatorResult::Ok) return;
    std::string label(name);
    // A call made with a bare hash has no name to show, so the hash becomes the label: 42 gives
    // "#42".
    if (label.empty()) label.append("#").append(std::to_string(hash));
    std::string text;
    switch (result) {
        case AnimatorResult::Ok:
            return;
        case AnimatorResult::NoController:
            text = "Animator '" + this->name() + "' has no controller";
            break;
        case AnimatorResult::UnknownParameter:
            text = "Animator '" + this->name() + "': parameter '" + label + "' does not exist";
            break;
        case AnimatorResult::WrongType:
            text = "Animator '" + this->name() + "': parameter '" + label + "' is not a " + what;
            break;
        case AnimatorResult::UnknownState:
            text = "Animator '" + this->name() + "': state '" + label + "' could not be found";
            break;
        case AnimatorResult::BadLayer:
            text = "Animator '" + this->name() + "': no layer for state '" + label + "'";
            break;
    }
    // Earlier warnings are remembered per world. An animator without a world has nowhere to look
    // them up, so its message is logged each time.
    World* w = gameObject() ? gameObject()->world() : nullptr;
    if (!w || AnimationSystem::Of(*w).FirstWarning(GetInstanceID(), text)) Log::Warning(text);
}

// In these private overloads the name serves only the message; the hash alone selects the
// parameter.
void Animator::SetFloat(int hash, float value, std::string_view name) {
    Report(runtime_.SetFloat(hash, value), hash, name, "float");
}
void Animator::SetInteger(int hash, int value, std::string_view name) {
    Report(runtime_.SetInteger(hash, value), hash, name, "integer");
}
void Animator::SetBool(int hash, bool value, std::string_view name) {
    Report(runtime_.SetBool(hash, value), hash, name, "bool");
}
void Animator::SetTrigger(int hash, std::string_view name) {
    Report(runtime_.SetTrigger(hash), hash, name, "trigger");
}
void Animator::ResetTrigger(int hash, std::string_view name) {
    Report(runtime_.ResetTrigger(hash), hash, name, "trigger");
}

void Animator::Play(int stateHash, int layer, float normalizedTime, std::string_view name) {
    Report(runtime_.Play(stateHash, layer, normalizedTime), stateHash, name, "state");
}

// `fixed` tells whether duration is in seconds or a fraction of the current state's length. The
// runtime converts a fraction when the blend starts.
void Animator::CrossFadeImpl(int stateHash, float duration, bool fixed, int layer, float offset,
                             std::string_view name) {
    Report(runtime_.CrossFade(stateHash, duration, fixed, layer, offset), stateHash, name, "state");
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         float offset) {
    CrossFadeImpl(StringToHash(state), normalizedDuration, false, layer, offset, state);
}
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float offset) {
    CrossFadeImpl(stateHash, normalizedDuration, false, layer, offset, {});
}
void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    float offset) {
    CrossFadeImpl(StringToHash(state), seconds, true, layer, offset, state);
}
void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float offset) {
    CrossFadeImpl(stateHash, seconds, true, layer, offset, {});
}

void Animator::SetLayerWeight(int layer, float weight) {
    const AnimatorResult r = runtime_.SetLayerWeight(layer, weight);
    if (r == AnimatorResult::BadLayer)
        Log::Warning("Animator '" + name() + "': no layer " + std::to_string(layer));
}

void Animator::Advance(float dt, std::vector<FiredAnimationEvent>& fired) {
    // The runtime is stepped even with events off, since the states must keep moving. Its events
    // go into a list that is dropped on return.
    if (!fireEvents) {
        std::vector<FiredAnimationEvent> ignored;
        runtime_.Update(dt, ignored);
        return;
    }
    runtime_.Update(dt, fired);
}

void Animator::ApplyPose() {
    Transform& root = *transform();
    const std::string& owner = name();
    pose_.Begin();
    for (int layer = 0; layer < runtime_.layerCount(); ++layer) {
        const AnimatorLayerMotion m = runtime_.GetLayerMotion(layer);
        pose_.AddLayer(root, owner, m.current, m.currentTime, m.next, m.nextTime, m.blend,
                       m.weight);
    }
    // The clip player's layers follow the controller's, so they go on top. Each playing clip is
    // added with its own weight and without a next clip.
    if (ClipPlayer* player = GetComponent<ClipPlayer>(); player && player->isActiveAndEnabled()) {
        for (int layer = 0; layer < player->layerCount(); ++layer) {
            playing_.clear();
            player->GetLayer(layer).CollectPlaying(playing_);
            for (const PlayingClip& c : playing_)
                pose_.AddLayer(root, owner, c.clip, c.normalizedTime, nullptr, 0, 0, c.weight);
        }
    }
    pose_.Write();
}

void Animator::OnEnable() {
    if (World* w = gameObject()->world()) AnimationSystem::Of(*w).Add(this);
}

// OnDestroy ends here as well. FindSystem may return null, and then there is no list to leave.
void Animator::OnDisable() {
    if (World* w = gameObject()->world())
        if (AnimationSystem* s = w->FindSystem<AnimationSystem>()) s->Remove(this);
}

LUMORA_REGISTER_COMPONENT(Animator);

}  // namespace engine
