/*
 * Keeps calls in a deque in id order, with the newest at the back. Add stamps the next id and
 * trims the front past the capacity; Answer looks the id up through Find and completes the entry
 * in place. Find and Of hand out pointers into the deque, which stop being valid once their entry
 * is trimmed or cleared.
 */
#include "services/core/CallLog.h"

#include <cstdio>

namespace services {

namespace {

std::string Seconds(double seconds) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.3f s", seconds);
    return buffer;
}

}  // namespace

int CallLog::Add(std::string service, std::string call, std::string arguments, double time) {
    ServiceCall entry;
    entry.id = ++lastId_;
    entry.service = std::move(service);
    entry.call = std::move(call);
    entry.arguments = std::move(arguments);
    entry.time = time;
    calls_.push_back(std::move(entry));
    while (calls_.size() > kCapacity) {
        calls_.pop_front();
        ++forgotten_;
    }
    return lastId_;
}

const ServiceCall* CallLog::Find(int id) const {
    // Ids are consecutive, so a call's place follows from the first id held.
    if (calls_.empty() || id < calls_.front().id || id > calls_.back().id) return nullptr;
    // After 10001 calls the front holds id 2, so id 5 is found at index 3.
    return &calls_[std::size_t(id - calls_.front().id)];
}

bool CallLog::Answer(int id, std::string answer, double time) {
    auto* entry = const_cast<ServiceCall*>(Find(id));
    // The first answer stands; a second one changes nothing.
    if (!entry || entry->answered()) return false;
    entry->answer = std::move(answer);
    entry->answeredAt = time;
    return true;
}

std::vector<const ServiceCall*> CallLog::Of(std::string_view service, std::string_view call) const {
    std::vector<const ServiceCall*> found;
    for (const ServiceCall& entry : calls_) {
        if (entry.service == service && (call.empty() || entry.call == call))
            found.push_back(&entry);
    }
    return found;
}

void CallLog::Clear() {
    // lastId_ is left alone, so ids go on counting and an id from before the clear finds nothing.
    forgotten_ += calls_.size();
    calls_.clear();
}

std::string CallLog::Describe(const ServiceCall& call) {
    std::string text = "#" + std::to_string(call.id) + " " + Seconds(call.time) + " " +
                       call.service + "." + call.call + "(" + call.arguments + ") -> ";
    if (!call.answered()) return text + "pending";
    text += call.answer;
    // Answers given in the call itself need no second time.
    if (*call.answeredAt != call.time) text += " (" + Seconds(*call.answeredAt) + ")";
    return text;
}

}  // namespace services
