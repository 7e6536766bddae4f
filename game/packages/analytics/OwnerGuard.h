// The object whose life bounds a chain of completions: once it is gone, the services drop their
// replies and the chain stops. Without an owner (null) the chain always runs.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace vantor::analytics {

class OwnerGuard {
public:
    explicit OwnerGuard(engine::Object* owner) : owner_(owner), owned_(owner != nullptr) {}

    // The owner was given and has been destroyed since.
    bool Gone() const { return owned_ && !owner_; }
    // What to hand the services as the owner of a call; only while not Gone().
    engine::Object* get() const { return owner_.get(); }

private:
    engine::Ref<engine::Object> owner_;
    bool owned_ = false;
};

}  // namespace vantor::analytics
