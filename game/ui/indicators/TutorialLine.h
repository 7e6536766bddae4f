// A line through the scene from one object to another, guiding the player in the baby's
// tutorial. One per scene.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class TutorialLine : public engine::Behaviour {
public:
    // The scene's line, or null.
    static TutorialLine* Instance();

    engine::Ref<engine::LineRenderer> line;

    void Show(engine::Transform* from, engine::Transform* to);
    // Forgets both objects and empties the line.
    void Hide();

    engine::Transform* from() const { return _from.get(); }
    engine::Transform* to() const { return _to.get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::Fields& f) override;

private:
    engine::Ref<engine::Transform> _from;
    engine::Ref<engine::Transform> _to;
};

}  // namespace game
