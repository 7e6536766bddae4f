// Listeners that write every report of the ad SDKs as one line, so tests compare what happened
// in order.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "services/ads/AdMediation.h"
#include "services/ads/AudioAds.h"

namespace services::testing {

// Builds ad listeners whose callbacks append text to a vector owned by the caller. Listeners given
// the same vector share one list, in the order the callbacks fire. The vector is held by
// reference, so it must outlive the listeners and their copies. Ad formats start their lines with
// the format's name, while audio ads use the overload without one.
inline std::string Money(double dollars) {
    char buffer[32];
    // %g drops trailing zeros: 1.50 gives "1.5" and 0.0005 stays "0.0005", but 0.00005 becomes
    // "5e-05".
    std::snprintf(buffer, sizeof buffer, "%g", dollars);
    return buffer;
}

// "rewarded displayed \"Reward_Pose\"", "banner revenuePaid 0.0005", ...
inline AdListener RecordInto(std::vector<std::string>& events, AdFormat format) {
    // Copied into each callback, because this local is gone when they run.
    const std::string name = AdFormatName(format);
    // The quotes keep an empty placement visible in the line.
    auto at = [](const AdInfo& i) { return " \"" + i.placement + "\""; };
    AdListener l;
    l.loaded = [&events, name](const AdInfo& i) {
        events.push_back(name + " loaded " + i.adUnitId);
    };
    l.loadFailed = [&events, name](const std::string& e) {
        events.push_back(name + " loadFailed " + e);
    };
    l.displayed = [&events, name, at](const AdInfo& i) {
        events.push_back(name + " displayed" + at(i));
    };
    // The ad's info is ignored, so the line carries the error but no placement.
    l.displayFailed = [&events, name](const AdInfo&, const std::string& e) {
        events.push_back(name + " displayFailed " + e);
    };
    l.hidden = [&events, name, at](const AdInfo& i) { events.push_back(name + " hidden" + at(i)); };
    l.rewardReceived = [&events, name, at](const AdInfo& i) {
        events.push_back(name + " rewardReceived" + at(i));
    };
    l.revenuePaid = [&events, name](const AdInfo& i) {
        events.push_back(name + " revenuePaid " + Money(i.revenue));
    };
    return l;
}

inline AudioAdListener RecordInto(std::vector<std::string>& events) {
    AudioAdListener l;
    l.shown = [&events](const std::string& p) { events.push_back("shown " + p); };
    l.showFailed = [&events](const std::string& p, const std::string& e) {
        events.push_back("showFailed " + p + ": " + e);
    };
    // Gaining and losing an ad give different lines, so a test can tell them apart.
    l.availabilityChanged = [&events](const std::string& p, bool available) {
        events.push_back("availability " + p + (available ? " yes" : " no"));
    };
    l.closed = [&events](const std::string& p) { events.push_back("closed " + p); };
    l.impression = [&events](const std::string& line) { events.push_back("impression " + line); };
    return l;
}

}  // namespace services::testing
