// Every service call of a run: which service, which call, its arguments, the game time it was
// made and, once the completion is delivered, its answer. Tests and the debug overlay read it.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct ServiceCall {
    int id = 0;
    std::string service;    // "ads"
    std::string call;       // "Load"
    std::string arguments;  // "interstitial \"local-interstitial\""; secrets never in clear
    double time = 0;        // game time of the call, in seconds
    std::string answer;     // empty while pending
    std::optional<double> answeredAt;  // game time of the answer

    bool answered() const { return answeredAt.has_value(); }
};

class CallLog {
public:
    // The oldest calls are forgotten past this many, so a long run keeps a bounded log.
    static constexpr std::size_t kCapacity = 10000;

    // Returns the new call's id (ids count up from 1 and are never reused).
    int Add(std::string service, std::string call, std::string arguments, double time);
    // Fills in the answer; false when the call is unknown, forgotten or answered already.
    bool Answer(int id, std::string answer, double time);

    const std::deque<ServiceCall>& calls() const { return calls_; }
    const ServiceCall* Find(int id) const;
    // The calls of one service (and, when given, of one call name), oldest first.
    std::vector<const ServiceCall*> Of(std::string_view service, std::string_view call = {}) const;
    // How many calls were forgotten to stay within kCapacity.
    std::size_t forgotten() const { return forgotten_; }
    void Clear();

    // One line: "#3 0.000 s ads.Initialize(sdkKey not set) -> initialised (0.500 s)".
    static std::string Describe(const ServiceCall& call);

private:
    std::deque<ServiceCall> calls_;
    int lastId_ = 0;
    std::size_t forgotten_ = 0;
};

}  // namespace services
