// A behaviour that writes each hook it receives to a shared journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace coretest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (journal_) journal_->push_back(label_ + "." + what);
    }

    Journal* journal_ = nullptr;
    std::string label_;
};

// Only the non-frame hooks: must never be put on the per-frame lists.
class Quiet : public engine::Behaviour {
public:
    void Start() override { ++starts; }
    int starts = 0;
};

inline Journal Only(const Journal& all, const std::string& suffix) {
    Journal out;
    for (const auto& e : all) {
        if (e.size() >= suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    }
    return out;
}

}  // namespace coretest
