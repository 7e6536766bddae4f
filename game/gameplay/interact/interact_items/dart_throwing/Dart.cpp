/*
 * Ends a dart's flight at its first collision. On the score layer the dart sticks to what it hit
 * and reports its distance from the centre through onHit; elsewhere it scores nothing. Either way
 * it is destroyed after kLifeAfterHit.
 */
#include "game/gameplay/interact/interact_items/dart_throwing/Dart.h"

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/Layer.h"
#include "game/config/TypeSound.h"
#include "game/gameplay/interact/interact_items/dart_throwing/DartArrowSkin.h"
#include "game/utils/AudioAssistant.h"
#include "game/utils/PhysicAgent.h"

namespace game {

void Dart::OnCollisionEnter(const engine::Collision& collision) {
    // Further contacts are ignored, so one dart reports at most one score.
    if (_hasHit) return;
    _hasHit = true;
    engine::GameObject* other = collision.gameObject();
    engine::Collider* otherCollider = collision.collider();
    const int scoreLayer = Layer::DashBoardScore();
    if (other && otherCollider && scoreLayer >= 0 && other->layer() == scoreLayer) {
        // Made kinematic so that physics no longer moves it off the board.
        if (PhysicAgent) PhysicAgent->SetKinematic(true);
        transform()->SetParent(other->transform(), true);
        AudioAssistant::Shot(TypeSound::DartArrowHit);
        const engine::Vector3 centre = other->transform()->position();
        const engine::Vector3 landed = otherCollider->ClosestPoint(transform()->position());
        // Smaller is better: landing 0.3 across and 0.4 up from the centre reports 0.5.
        if (onHit) onHit(glm::distance(centre, landed));
    }
    engine::Object::Destroy(gameObject(), kLifeAfterHit);
}

void Dart::Reflect(engine::Fields& f) {
    f("PhysicAgent", PhysicAgent)("Skin", Skin);
}

LUMORA_REGISTER_COMPONENT(Dart);

}  // namespace game
