// The completions of service calls waiting for their frame. A completion runs once, at the first
// frame whose game time has reached its due time and that comes after the frame it was queued
// in; due completions run in order of due time, then of queueing. One whose owner is gone by
// then is dropped instead. Completions queued while others run wait for a later frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace services {

class CompletionQueue {
public:
    // `owner` null: nothing owns it and it always runs. `dropped` (optional) runs instead of
    // `run` when the owner is gone.
    void Queue(double due, int frame, engine::Object* owner, std::function<void()> run,
               std::function<void()> dropped = {});

    // Runs (or drops) what is due at game time `now` in frame `frame`; returns how many.
    std::size_t Deliver(double now, int frame);

    std::size_t pending() const { return entries_.size(); }
    // Forgets every waiting completion without running it.
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        double due = 0;
        std::uint64_t order = 0;
        int frame = 0;
        bool owned = false;
        engine::Ref<engine::Object> owner;
        std::function<void()> run;
        std::function<void()> dropped;
    };

    std::vector<Entry> entries_;  // sorted by due time, then by queueing
    std::uint64_t nextOrder_ = 0;
};

}  // namespace services
