/*
 * Decides whether a collision was with a hard surface and, if so, plays out the break. The stain,
 * the way home and the sound are each skipped when null, and the result is still true.
 */
#include "game/gameplay/interact/interact_items/kitchen/IngredientBurst.h"

#include "engine/base/QuaternionMath.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/Collision.h"
#include "game/Layer.h"
#include "game/gameplay/interact/InteractSoundBase.h"
#include "game/gameplay/interact/interact_items/AutoComeBackRoot.h"

namespace game {

bool TryBurstOnImpact(const engine::Collision& collision, const engine::GameObject* stainTemplate,
                      AutoComeBackRoot* comeBackRoot, InteractSoundBase* breakSound) {
    const engine::GameObject* other = collision.gameObject();
    if (!other) return false;
    const int layer = other->layer();
    // A negative layer index is ruled out first, so it never counts as a surface.
    const bool hard = (Layer::Ground() >= 0 && layer == Layer::Ground()) ||
                      (Layer::Wall() >= 0 && layer == Layer::Wall());
    if (!hard) return false;
    if (stainTemplate) {
        const engine::ContactPoint contact = collision.GetContact(0);
        // Turns the stain's up axis onto the contact normal: a level floor with normal (0, 1, 0)
        // gives no rotation, a wall tips it by 90 degrees.
        engine::Instantiate(
            stainTemplate, contact.point,
            engine::QuaternionMath::FromToRotation(engine::Vector3(0, 1, 0), contact.normal));
    }
    if (comeBackRoot) comeBackRoot->ComeBackRoot();
    if (breakSound) breakSound->Play();
    return true;
}

}  // namespace game
