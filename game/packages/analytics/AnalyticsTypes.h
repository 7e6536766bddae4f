// The analytics package's report kinds and records: what the game reports (progression,
// resources, ads, tutorial steps, custom events) before the sinks turn it into their events.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/TimeSpan.h"

namespace vantor::analytics {

enum class FlowType : int { Unknown = 0, Earn = 1, Spend = 2 };
enum class StatusType : int { Start = 0, Win = 1, Lose = 2, Quit = 3 };
enum class TutorialActionType : int { Unknown = 0, Start = 1, Complete = 2 };
enum class AdsActionType : int {
    Unknown = 0,
    ButtonClicked = 1,
    Completed = 2,
    ShowStart = 3,
    RewardReceived = 4,
    AdImpression = 5,
};
enum class AdsStatus : int {
    Unknown = 0,
    NoNetwork = 1,
    NoAds = 2,
    Loading = 3,
    LoadFailed = 4,
    LoadSucceeded = 5,
};
enum class AdsType : int {
    Unknown = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7,
};
enum class ExtraParamType : int { Unknown = 0, String = 1, Number = 2, Double = 3 };

LUMORA_ENUM(FlowType, Unknown, Earn, Spend)
LUMORA_ENUM(StatusType, Start, Win, Lose, Quit)
LUMORA_ENUM(TutorialActionType, Unknown, Start, Complete)
LUMORA_ENUM(AdsActionType, Unknown, ButtonClicked, Completed, ShowStart, RewardReceived,
            AdImpression)
LUMORA_ENUM(AdsStatus, Unknown, NoNetwork, NoAds, Loading, LoadFailed, LoadSucceeded)
LUMORA_ENUM(AdsType, Unknown, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner,
            AppOpen)
LUMORA_ENUM(ExtraParamType, Unknown, String, Number, Double)

// One extra parameter of a report: a name and one value of its type.
class ExtraParam {
public:
    ExtraParam() = default;
    ExtraParam(std::string name, std::string value);
    ExtraParam(std::string name, const char* value);
    ExtraParam(std::string name, int64_t value);
    ExtraParam(std::string name, int value) : ExtraParam(std::move(name), int64_t{value}) {}
    ExtraParam(std::string name, double value);

    std::string ParamName;
    ExtraParamType ParamType = ExtraParamType::Unknown;

    // "" unless the type is String.
    const std::string& StringValue() const { return stringValue_; }
    int64_t NumberValue() const { return numberValue_; }
    double DoubleValue() const { return doubleValue_; }

private:
    std::string stringValue_;
    int64_t numberValue_ = 0;
    double doubleValue_ = 0;
};

struct ProgressParam {
    int Level = 0;
    std::string GameMode;
    StatusType Status = StatusType::Start;
    std::string StatusNote;
    double Duration = 0;  // seconds
    int MoveUsed = 0;
    int LivesUsed = 0;
    int HintUsed = 0;
    double CheckPoints = 0;
};

struct ResourceParam {
    analytics::FlowType FlowType = analytics::FlowType::Unknown;
    std::string Currency;
    std::string Position;
    double Amount = 0;
    double Total = 0;
};

struct TutorialParam {
    std::string Id;
    TutorialActionType ActionType = TutorialActionType::Unknown;
    engine::TimeSpan Duration;
};

struct AdsParam {
    AdsActionType ActionType = AdsActionType::Unknown;
    analytics::AdsType AdsType = analytics::AdsType::Unknown;
    std::string AdsSDK;
    std::string Platform;
    double ValueInUSD = 0;
    std::string Placement;
    double Duration = 0;  // seconds
    AdsStatus Status = AdsStatus::Unknown;
};

struct CustomParam {
    std::string EventName;
    std::vector<ExtraParam> Body;
    // The body holds ids of the player or the device (the service-id event): a sink that must
    // not write ids leaves it out.
    bool CarriesIds = false;
};

}  // namespace vantor::analytics
