// The world's services: one engine system holding the settings, the call log, the completions
// waiting for their frame and the service implementations (the local ones unless replaced).
//
//   services::ServiceHub* hub = services::ServiceHub::Current();
//   hub->ads().Initialize(this, [this](const services::ServiceResult& r) { ... });
//
// Completions run at FrameStage::PreUpdate, before Update, on the main thread: a call made in
// one frame is answered at the earliest in the next one, once its latency (game time) passed.
//
// When the hub is made it reads services.json from the data folder, the folder of the
// installed preference store (prefs.db), when there is one; when that is missing or bad, the
// shipped defaults (ServiceSettings::kDefaultsFile under the world's content root, which the
// session points at the assets folder); when those are missing too, the built-in defaults.
// SetSettings and LoadSettings replace the settings at any time, from the next call on.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "services/core/CallLog.h"
#include "services/core/CompletionQueue.h"
#include "services/core/ServiceSettings.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace services {

class IAdMediation;
class IAnalytics;
class IAttribution;
class IAudioAds;
class IBillboardAds;
class IDevice;
class IMessaging;
class INotifications;
class IRemoteConfig;
class IReview;

struct Completion {
    // The service's own change, made even when the caller is gone; returns the answer.
    std::function<std::string()> effect;
    // The caller's completion; dropped when its owner is gone.
    std::function<void()> reply;
};

class ServiceHub final : public engine::System {
public:
    static constexpr engine::SystemSlot kSlot = engine::SystemSlot::Services;

    explicit ServiceHub(engine::World& world);
    ~ServiceHub() override;

    static ServiceHub& Of(engine::World& world);
    // The current world's hub, made on first use; null without a world, and while a world
    // tears down that never made one.
    static ServiceHub* Current();

    const ServiceSettings& settings() const { return settings_; }
    void SetSettings(ServiceSettings settings) { settings_ = std::move(settings); }
    // Reads the settings file (see ServiceSettings::Load); true when it was there and good.
    bool LoadSettings(const std::filesystem::path& file);
    // The file the settings came from (the data folder's or the shipped defaults); empty when
    // they are the built-in defaults.
    const std::filesystem::path& settingsFile() const { return settingsFile_; }

    CallLog& log() { return log_; }
    const CallLog& log() const { return log_; }
    std::size_t pendingCompletions() const { return queue_.pending(); }

    // How the settings say a call of a service answers.
    CallBehaviour Behaviour(std::string_view service, std::string_view call) const;

    // Records a call answered at once; returns its id.
    int Record(std::string_view service, std::string_view call, std::string arguments,
               std::string answer);
    // Records a call and answers it `delay` seconds of game time from now, at a later frame:
    // the completion's effect runs and gives the answer the log records, then its reply runs.
    // When `owner` (may be null) is gone by then, the reply is dropped and the log says so.
    // Returns the call's id.
    int Post(std::string_view service, std::string_view call, std::string arguments, double delay,
             engine::Object* owner, Completion completion);

    IAdMediation& ads() { return *ads_; }
    IAudioAds& audioAds() { return *audioAds_; }
    IBillboardAds& billboardAds() { return *billboardAds_; }
    IAnalytics& analytics() { return *analytics_; }
    IAttribution& attribution() { return *attribution_; }
    IDevice& device() { return *device_; }
    IRemoteConfig& remoteConfig() { return *remoteConfig_; }
    IMessaging& messaging() { return *messaging_; }
    INotifications& notifications() { return *notifications_; }
    IReview& review() { return *review_; }

    // Replaces an implementation (a test double, another backend). The old one is kept until
    // the hub goes: completions it queued may still run.
    void Use(std::unique_ptr<IAdMediation> ads);
    void Use(std::unique_ptr<IAudioAds> audioAds);
    void Use(std::unique_ptr<IBillboardAds> billboardAds);
    void Use(std::unique_ptr<IAnalytics> analytics);
    void Use(std::unique_ptr<IAttribution> attribution);
    void Use(std::unique_ptr<IDevice> device);
    void Use(std::unique_ptr<IRemoteConfig> remoteConfig);
    void Use(std::unique_ptr<IMessaging> messaging);
    void Use(std::unique_ptr<INotifications> notifications);
    void Use(std::unique_ptr<IReview> review);

    void OnStage(engine::FrameStage stage, engine::World& world) override;

private:
    engine::World& world_;
    ServiceSettings settings_;
    std::filesystem::path settingsFile_;
    CallLog log_;
    CompletionQueue queue_;
    std::unique_ptr<IAdMediation> ads_;
    std::unique_ptr<IAudioAds> audioAds_;
    std::unique_ptr<IBillboardAds> billboardAds_;
    std::unique_ptr<IAnalytics> analytics_;
    std::unique_ptr<IAttribution> attribution_;
    std::unique_ptr<IDevice> device_;
    std::unique_ptr<IRemoteConfig> remoteConfig_;
    std::unique_ptr<IMessaging> messaging_;
    std::unique_ptr<INotifications> notifications_;
    std::unique_ptr<IReview> review_;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace services
