// Puts a tool back at its home point once the player has left it lying out of sight: while the
// come-back flag is set, each frame, when neither the tool nor its home is in the main camera's
// view and the camera stands farther than `maxDistance` from the tool on the floor plane (the
// height between eye and tool does not count), the tool goes home.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Slot.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class AutoComeBackRoot : public engine::Behaviour {
public:
    static constexpr float kArmDelay = 1;

    bool assignRootInEditor = false;
    engine::Ref<engine::Transform> root;
    float maxDistance = 5;
    // What is moved home; the own object unless set.
    engine::Ref<engine::Transform> context;
    engine::Slot<> onComeback;

    engine::Transform* Context() const { return context.get(); }
    engine::Transform* Root() const { return _root.get(); }
    bool ComeBackFlag() const { return _comeBackFlag; }

    void AssignRoot(engine::Transform* newRoot);
    // Arms the flag 1 s later.
    void EnableComeBackFlag();
    // Cancels a pending arming and clears the flag.
    void DisableComeBackFlag();
    // Into the home point at zero local position and rotation; the flag is cleared.
    void ComeBackRoot();
    // ComeBackRoot; the house's temporary hiding of the tool is not part of the game yet.
    void ComeBackRootWithDelayShow();

    // The floor-plane distance the check compares with `maxDistance`.
    static float FloorDistance(const engine::Vector3& a, const engine::Vector3& b);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::Fields& f) override;

private:
    bool InView(const engine::Vector3& point) const;

    engine::Ref<engine::Transform> _root;
    bool _comeBackFlag = false;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 _cameraPos{0, 0, 0};
};

}  // namespace game
