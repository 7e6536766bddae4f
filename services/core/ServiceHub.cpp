/*
 * Routes service calls through one log and one queue. A call either goes through Record, which
 * logs it together with its answer, or through Post, which logs it as pending and queues a
 * completion. OnStage drains that queue once a frame, and the completion then fills in the answer
 * under the id Post got from the log. Behaviour tells the services what the current settings want
 * for a call, and Use swaps a service while completions of the old one may still be waiting.
 */
#include "services/core/ServiceHub.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/LocalAudioAds.h"
#include "services/ads/LocalBillboardAds.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/attribution/LocalAttribution.h"
#include "services/core/DataFolder.h"
#include "services/device/LocalDevice.h"
#include "services/messaging/LocalMessaging.h"
#include "services/notifications/LocalNotifications.h"
#include "services/remote_config/LocalRemoteConfig.h"
#include "services/review/LocalReview.h"

namespace services {

// The services are built before the body reads a settings file, so during their own construction
// settings() still gives the built-in defaults. The settings, the log and the queue are declared
// ahead of the services, so they exist by then and outlive them on destruction.
ServiceHub::ServiceHub(engine::World& world)
    : world_(world),
      ads_(std::make_unique<LocalAdMediation>(*this)),
      audioAds_(std::make_unique<LocalAudioAds>(*this)),
      billboardAds_(std::make_unique<LocalBillboardAds>(*this)),
      analytics_(std::make_unique<LocalAnalytics>(*this)),
      attribution_(std::make_unique<LocalAttribution>(*this)),
      device_(std::make_unique<LocalDevice>(*this)),
      remoteConfig_(std::make_unique<LocalRemoteConfig>(*this)),
      messaging_(std::make_unique<LocalMessaging>(*this)),
      notifications_(std::make_unique<LocalNotifications>(*this)),
      review_(std::make_unique<LocalReview>(*this)) {
    // prefs.db lives in the data folder, and so does services.json; without one (or with a bad
    // one) the defaults shipped with the content count.
    bool read = false;
    if (const std::filesystem::path folder = DataFolder(); !folder.empty())
        read = LoadSettings(folder / ServiceSettings::kFileName);
    if (read) return;
    // Quietly: the shipped defaults are the usual case (a bad file still logs its error).
    const std::filesystem::path shipped = world_.content().root() / ServiceSettings::kDefaultsFile;
    ServiceSettings defaults = ServiceSettings::Load(shipped, &read);
    if (!read) return;
    settings_ = std::move(defaults);
    settingsFile_ = shipped;
}

// Defined here because the unique_ptr members need the complete service types to delete them, and
// the header only declares those.
ServiceHub::~ServiceHub() = default;

ServiceHub& ServiceHub::Of(engine::World& world) {
    return world.GetSystem<ServiceHub>();
}

ServiceHub* ServiceHub::Current() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    // Only look the hub up here: GetSystem could make a new system in a world that is being taken
    // apart.
    if (world->tearingDown()) return world->FindSystem<ServiceHub>();
    return &world->GetSystem<ServiceHub>();
}

bool ServiceHub::LoadSettings(const std::filesystem::path& file) {
    bool read = false;
    // A failed load does not keep the previous settings: Load returns the defaults and these
    // replace them.
    settings_ = ServiceSettings::Load(file, &read);
    settingsFile_ = read ? file : std::filesystem::path{};
    if (read) engine::Log::Info("[Services] settings from " + file.string());
    return read;
}

CallBehaviour ServiceHub::Behaviour(std::string_view service, std::string_view call) const {
    const CommonSettings* common = settings_.Of(service);
    // A service name the settings do not know gets the built-in common behaviour.
    return common ? common->For(call) : CommonSettings{}.For(call);
}

int ServiceHub::Record(std::string_view service, std::string_view call, std::string arguments,
                       std::string answer) {
    // One time serves for both the call and its answer, which lets CallLog::Describe leave out the
    // second time.
    const double now = world_.time().time;
    const int id = log_.Add(std::string(service), std::string(call), std::move(arguments), now);
    log_.Answer(id, std::move(answer), now);
    return id;
}

int ServiceHub::Post(std::string_view service, std::string_view call, std::string arguments,
                     double delay, engine::Object* owner, Completion completion) {
    const engine::TimeState& time = world_.time();
    // A NaN due time would break the sorted order the queue searches by, and an infinite one would
    // never be reached.
    if (!std::isfinite(delay) || delay < 0) delay = 0;
    const int id =
        log_.Add(std::string(service), std::string(call), std::move(arguments), time.time);
    // std::function needs a copyable callable, and both lambdas below need the completion, so they
    // share one copy of it.
    auto shared = std::make_shared<Completion>(std::move(completion));
    auto effect = [shared] { return shared->effect ? shared->effect() : std::string("done"); };
    queue_.Queue(
        time.time + delay, time.frameCount, owner,
        [this, id, shared, effect] {
            // The effect runs first because its result is the answer to log. The reply comes last,
            // so a caller that reads the log from it finds the call answered.
            log_.Answer(id, effect(), world_.time().time);
            if (shared->reply) shared->reply();
        },
        [this, id, effect] {
            // The service's own change still happens here; the reply alone is left out.
            log_.Answer(id, effect() + "; dropped: the caller is gone", world_.time().time);
        });
    return id;
}

namespace {

// The one body of every Use (the header says why the old service is kept).
template <class Service>
void Swap(std::unique_ptr<Service>& slot, std::unique_ptr<Service> next,
          std::vector<std::shared_ptr<void>>& retired) {
    // A null replacement is ignored, so a slot is not emptied and the accessors can dereference
    // it.
    if (!next) return;
    // The shared_ptr<void> takes over the unique_ptr's deleter, so the old service is still
    // destroyed as its own type.
    retired.emplace_back(std::move(slot));
    slot = std::move(next);
}

}  // namespace

void ServiceHub::Use(std::unique_ptr<IAdMediation> ads) {
    Swap(ads_, std::move(ads), retired_);
}
void ServiceHub::Use(std::unique_ptr<IAudioAds> audioAds) {
    Swap(audioAds_, std::move(audioAds), retired_);
}
void ServiceHub::Use(std::unique_ptr<IBillboardAds> billboardAds) {
    Swap(billboardAds_, std::move(billboardAds), retired_);
}
void ServiceHub::Use(std::unique_ptr<IAnalytics> analytics) {
    Swap(analytics_, std::move(analytics), retired_);
}
void ServiceHub::Use(std::unique_ptr<IAttribution> attribution) {
    Swap(attribution_, std::move(attribution), retired_);
}
void ServiceHub::Use(std::unique_ptr<IDevice> device) {
    Swap(device_, std::move(device), retired_);
}
void ServiceHub::Use(std::unique_ptr<IReview> review) {
    Swap(review_, std::move(review), retired_);
}
void ServiceHub::Use(std::unique_ptr<IRemoteConfig> remoteConfig) {
    Swap(remoteConfig_, std::move(remoteConfig), retired_);
}
void ServiceHub::Use(std::unique_ptr<IMessaging> messaging) {
    Swap(messaging_, std::move(messaging), retired_);
}
void ServiceHub::Use(std::unique_ptr<INotifications> notifications) {
    Swap(notifications_, std::move(notifications), retired_);
}

void ServiceHub::OnStage(engine::FrameStage stage, engine::World& world) {
    if (stage != engine::FrameStage::PreUpdate) return;
    // A call posted with no delay in frame 10 is due at once but carries frame 10, so it stays
    // queued in that frame and runs in frame 11.
    queue_.Deliver(world.time().time, world.time().frameCount);
}

}  // namespace services
