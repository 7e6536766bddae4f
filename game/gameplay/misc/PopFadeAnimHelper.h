// Fires the "Pop" trigger of an animator (the coffee machine's loaded pop).
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class PopFadeAnimHelper : public engine::Behaviour {
public:
    static inline const int kPopHash = engine::Animator::StringToHash("Pop");

    // The object's own animator unless set.
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void Play();

    void Reflect(engine::Fields& f) override;
};

}  // namespace game
