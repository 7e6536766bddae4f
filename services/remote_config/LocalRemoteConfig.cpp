/*
 * Plays the remote-config server with three maps. SetDefaults fills the fallback values, Fetch
 * loads a batch from the data folder's file or else from the settings, and Activate makes that
 * batch the one in force. GetValue sees only activated values and defaults, so a fetch has no
 * effect on it until Activate has answered.
 */
#include "services/remote_config/LocalRemoteConfig.h"

#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "services/core/CallText.h"
#include "services/core/DataFolder.h"
#include "services/core/ServiceHub.h"
#include "services/remote_config/RemoteConfigFile.h"

namespace services {

namespace {

ServiceResult ResultOf(const CallBehaviour& behaviour) {
    return behaviour.succeed ? ServiceResult::Success() : ServiceResult::Failure(behaviour.error);
}

std::string Values(size_t count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

void LocalRemoteConfig::SetDefaults(engine::Object* owner,
                                    std::vector<std::pair<std::string, std::string>> defaults,
                                    Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "SetDefaults");
    const ServiceResult result = ResultOf(behaviour);
    std::string keys;
    for (const auto& [key, text] : defaults)
        keys += (keys.empty() ? "" : ", ") + key;
    // Built before the post below moves `defaults` away.
    const std::string arguments = Values(defaults.size()) + (keys.empty() ? "" : ": " + keys);
    hub_.Post(kService, "SetDefaults", arguments, behaviour.latency, owner,
              {[this, result, defaults = std::move(defaults)] {
                   if (!result.ok) return CallText::Failed(result.error);
                   // Merges into earlier defaults: keys not named keep their text, and for a key
                   // given twice the last one wins.
                   for (const auto& [key, text] : defaults)
                       defaults_[key] = text;
                   return std::string("set");
               },
               [done = std::move(done), result] {
                   if (done) done(result);
               }});
}

void LocalRemoteConfig::Fetch(engine::Object* owner, double cacheExpirationSeconds, Done done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Fetch");
    // Stays pending until the answer below sets success or failure. The cache expiration is only
    // logged; it does not spare a read.
    info_.lastFetchStatus = FetchStatus::Pending;
    // The file is read when the answer comes, after the fetch's delay, as a server would be.
    auto result = std::make_shared<ServiceResult>(ResultOf(behaviour));
    hub_.Post(kService, "Fetch", "cache expiration " + CallText::Seconds(cacheExpirationSeconds),
              behaviour.latency, owner,
              {[this, result] {
                   // The result is shared because reading can turn a success into a failure, and
                   // the callback must see that final value. So this part has to run before the
                   // callback.
                   if (result->ok) *result = Take();
                   if (!result->ok) {
                       info_.lastFetchStatus = FetchStatus::Failure;
                       return CallText::Failed(result->error);
                   }
                   fetchedNew_ = true;
                   info_.lastFetchStatus = FetchStatus::Success;
                   info_.fetchTime = engine::DateTime::UtcNow();
                   return "fetched " + Values(fetched_.size()) + " from " + fetchedFrom_;
               },
               [done = std::move(done), result] {
                   if (done) done(*result);
               }});
}

// Replaces the fetched batch, or on a bad file leaves it alone, so a good batch fetched earlier
// can still be activated.
ServiceResult LocalRemoteConfig::Take() {
    const std::filesystem::path folder = DataFolder();
    const RemoteConfigFile file =
        folder.empty() ? RemoteConfigFile{} : RemoteConfigFile::Read(RemoteConfigFile::In(folder));
    if (!file.error.empty()) {
        // Nothing of a bad file counts: the values in force stay as they are.
        engine::Log::Error("[Services] the remote-config fetch failed: " + file.error);
        return ServiceResult::Failure(file.error);
    }
    // Cleared first, so keys gone from the source do not linger. A present file is used alone,
    // never merged with the settings' values.
    fetched_.clear();
    if (file.present) {
        fetched_ = file.values;
        fetchedFrom_ = RemoteConfigFile::kFileName;
    } else {
        for (const auto& [key, value] : hub_.settings().remoteConfig.values)
            fetched_[key] = value.text;
        fetchedFrom_ = "the settings";
    }
    return ServiceResult::Success();
}

void LocalRemoteConfig::Activate(engine::Object* owner,
                                 std::function<void(const ServiceResult&, bool activated)> done) {
    const CallBehaviour behaviour = hub_.Behaviour(kService, "Activate");
    const ServiceResult result = ResultOf(behaviour);
    // Whether there was anything to activate is known only when the answer comes.
    auto activated = std::make_shared<bool>(false);
    hub_.Post(kService, "Activate", "", behaviour.latency, owner,
              {[this, result, activated] {
                   if (!result.ok) return CallText::Failed(result.error);
                   // Not a failure: the caller gets success with `activated` false. The same
                   // happens on a second Activate without a new fetch between.
                   if (!fetchedNew_) return std::string("nothing new to activate");
                   // The whole map is replaced, so a key missing from the new batch falls back to
                   // its default.
                   active_ = fetched_;
                   fetchedNew_ = false;
                   *activated = true;
                   return "activated " + Values(active_.size());
               },
               [done = std::move(done), result, activated] {
                   if (done) done(result, *activated);
               }});
}

// If a key has the default "30" and the activated value "60", this gives "60" marked Remote;
// before activation it gives "30" marked Default.
RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto found = active_.find(key); found != active_.end())
        return {found->second, RemoteValueSource::Remote};
    if (auto found = defaults_.find(key); found != defaults_.end())
        return {found->second, RemoteValueSource::Default};
    return {};
}

}  // namespace services
