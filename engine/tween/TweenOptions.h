// Small enums that tune a tween.
#pragma once

namespace engine {

// How a looping tween begins its next loop.
enum class LoopType : int {
    Restart = 0,      // from the start values again
    Yoyo = 1,         // every other loop runs backward
    Incremental = 2,  // each loop continues from where the last one ended
};

// What a tween does when the object it is linked to goes away. Destruction always kills it
// without any callback (the callbacks would run on a dead object).
enum class LinkBehaviour : int {
    KillOnDestroy = 0,
    KillOnDisable = 1,             // kill (firing its kill callback) once the object is inactive
    CompleteAndKillOnDisable = 2,  // jump to the end, firing completion, then kill
    RewindAndKillOnDisable = 3,    // put the start values back, then kill
};

// How a rotation tween turns.
enum class RotateMode : int {
    Shortest = 0,  // the short way between the two orientations
    Full = 1,      // through every Euler angle between start and end, turns beyond 360 included
};

}  // namespace engine
