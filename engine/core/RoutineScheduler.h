// Keeps the started routines of a world and resumes them when their waits are over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
class World;

namespace detail {

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;  // null for routines of the world itself
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost suspended routine
    WaitKind wait = WaitKind::None;
    double until = 0;
    int frame = 0;          // frame in which the wait began
    std::uint64_t seq = 0;  // order in which the wait began
    std::function<bool()> predicate;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    bool dead = false;
};

}  // namespace detail

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    // Stops a routine; from inside itself it ends at its next wait.
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    // The routine whose code is running now (also before StartRoutine has returned its handle).
    RoutineHandle Current() const;
    std::size_t count() const;

    void RunFixed();
    void RunFrame();
    void RunEndOfFrame();
    // Stops everything (end of the world).
    void Clear();

    // Called from a wait's await_suspend.
    void BeginWait(detail::RoutineState& state, detail::WaitKind kind, double seconds,
                   std::function<bool()> predicate);

private:
    bool Due(const detail::RoutineState& s, int pass, std::uint64_t passSeq) const;
    void Resume(detail::RoutineState& s);
    void Finish(detail::RoutineState& s);
    void RequestStop(detail::RoutineState& s);
    void RunPass(int pass);
    void Compact();

    World& world_;
    std::vector<std::unique_ptr<detail::RoutineState>> states_;
    std::uint64_t lastId_ = 0;
    std::uint64_t lastSeq_ = 0;
    std::vector<std::uint64_t> runningStack_;
    int passDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
