// A scene loading in the background, over several frames.
#pragma once

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    // 0 to 0.9 while loading; it holds at 0.9 until activation is allowed, then reaches 1.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    // False when the scene could not be loaded (isDone is true then too).
    bool succeeded() const { return succeeded_; }

    Event<AsyncOperation*> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    bool succeeded_ = false;
};

}  // namespace engine
