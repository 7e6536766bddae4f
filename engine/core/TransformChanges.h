// The world's list of watched transforms whose change count moved, for a reader (physics) that
// follows a few transforms among many: it visits what moved instead of looking at all it
// follows. A transform is listed once until the reader takes the list.
#pragma once

#include <vector>

namespace engine {

class Transform;

class TransformChanges {
public:
    TransformChanges() = default;
    TransformChanges(const TransformChanges&) = delete;
    TransformChanges& operator=(const TransformChanges&) = delete;

    // Counted: a transform is listed while anyone watches it.
    void Watch(Transform& transform);
    void Unwatch(Transform& transform);

    // The watched transforms whose count moved since the last call (each once, in the order
    // they first moved); the list starts again empty. One reader takes it.
    std::vector<Transform*> Take();

private:
    friend class Transform;
    void Note(Transform& transform);    // its count moved and it is watched
    void Forget(Transform& transform);  // freed while listed

    std::vector<Transform*> changed_;
};

}  // namespace engine
