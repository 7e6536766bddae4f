/*
 * Answers the two ad commands as text. Describe joins two sources, the units held by the service
 * hub's ad SDK and the game's own ad manager with its controllers: first a line per unit, then the
 * cooldowns, the full-screen state and the banner. The manager may be missing, and then the unit
 * lines still appear with a note in place of the rest. Close works on the SDK alone. Both hand
 * back a DriveAnswer whose flag tells the caller whether the text is a result or an error.
 */
#include "app/headless/AdCommands.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/ads/AdManager.h"
#include "game/ads/BreakAdsController.h"
#include "game/ads/IMediationController.h"
#include "game/ads/PrimaryMediationController.h"
#include "services/ads/AdMediation.h"
#include "services/core/CallText.h"
#include "services/core/ServiceHub.h"

namespace lumora {

namespace {

// Rounds up, so that 0 s is printed only when no time is left: 0.2 gives 1 s and 11.3 gives 12 s.
std::string WholeSeconds(double seconds) {
    return std::to_string(std::lround(std::ceil(seconds))) + " s";
}

std::string UnitLine(const services::AdUnitState& unit, const game::AdManager* ads) {
    std::string line = std::string("ads: ") + services::AdFormatName(unit.format) + " " +
                       services::CallText::Quoted(unit.unitId);
    // Banners leave early: they are described by whether they are created, shown and refreshing,
    // and have no load status or retry count on their line.
    if (unit.format == services::AdFormat::Banner) {
        line += unit.ready ? " created" : " not created";
        line += unit.bannerVisible ? ", shown" : ", hidden";
        return line + (unit.autoRefresh ? ", auto-refresh on" : ", auto-refresh off");
    }
    // The first flag that is set wins, so a unit that is both showing and ready reads as showing;
    // idle means none of the three is set.
    line += unit.showing ? " showing" : unit.loading ? " loading" : unit.ready ? " ready" : " idle";
    const game::IMediationController* controller = ads ? ads->MediationController() : nullptr;
    // Casting a null controller gives null again, so this needs no check of its own. Only this
    // kind of controller has retry counts; with another kind the line ends after the load status.
    const auto* primary = dynamic_cast<const game::PrimaryMediationController*>(controller);
    // The controller keeps its status by format, not by unit, so two interstitial units would
    // carry the same status and retry number.
    if (controller && unit.format == services::AdFormat::Interstitial) {
        line += ", " + std::string(engine::NameOf(controller->InterAdStatus()));
        if (primary) line += ", retry " + std::to_string(primary->InterRetryAttempt());
    } else if (controller && unit.format == services::AdFormat::Rewarded) {
        line += ", " + std::string(engine::NameOf(controller->RewardAdStatus()));
        if (primary) line += ", retry " + std::to_string(primary->RewardRetryAttempt());
    }
    return line;
}

// No placement has an empty name: its cooldown is the general one.
std::string Cooldowns(const game::AdManager& ads) {
    std::string line = "ads: cooldowns left general " + WholeSeconds(ads.InterCooldownLeft(""));
    // The map serves only for its placement names. The time left is asked from the manager, as for
    // the general cooldown, and the number stored in the map is not printed.
    for (const auto& [placement, seconds] : ads.interCooldownOverrideMap)
        line += ", " + placement + " " + WholeSeconds(ads.InterCooldownLeft(placement));
    return line;
}

std::string FullScreen(const game::AdManager& ads, const services::IAdMediation& sdk) {
    std::string line = std::string("ads: full-screen ") +
                       (ads.IsWatchingFullscreenAds() ? "watching" : "not watching");
    // The manager's flag above and the SDK's view here are read separately, so the line can show
    // the two disagreeing.
    if (std::optional<services::ShowingAd> showing = sdk.Showing()) {
        line += ", " + std::string(services::AdFormatName(showing->format)) + " at " +
                services::CallText::Quoted(showing->info.placement) + " " +
                WholeSeconds(showing->secondsLeft) + " left";
    } else {
        line += ", none on screen";
    }
    const game::BreakAdsController* breakAds = ads.BreakAdsController();
    // Without a break ads controller the countdown part is left out rather than printed as no.
    if (breakAds) line += std::string("; countdown ") + (breakAds->IsCountingDown() ? "yes" : "no");
    return line;
}

std::string Banner(const game::AdManager& ads, const services::IAdMediation& sdk) {
    const game::IMediationController* controller = ads.MediationController();
    std::string line = "ads: banner ";
    // A missing controller counts as not created.
    line += controller && controller->IsBannerAdLoaded() ? "created" : "not created";
    line += ads.IsBannerEnable() ? ", shown" : ", not shown";
    line += ", " + std::to_string(std::lround(ads.GetBannerHeight())) + " px high";
    // Only the SDK's units tell about auto-refresh, so with no banner unit the line ends at the
    // height.
    for (const services::AdUnitState& unit : sdk.Units()) {
        if (unit.format == services::AdFormat::Banner)
            line += unit.autoRefresh ? ", auto-refresh on" : ", auto-refresh off";
    }
    return line;
}

}  // namespace

DriveAnswer AdCommands::Describe() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) return {false, "ads: no services"};
    const services::IAdMediation& sdk = hub->ads();
    // Null stands for no manager. UnitLine accepts that; the three summary helpers take a
    // reference and are called only in the branch where the manager exists.
    const game::AdManager* ads =
        game::AdManager::HasInstance() ? game::AdManager::Instance() : nullptr;
    std::vector<std::string> lines;
    for (const services::AdUnitState& unit : sdk.Units())
        lines.push_back(UnitLine(unit, ads));
    // Checked before the summary lines are added, while an empty list still means that the SDK
    // holds no unit.
    if (lines.empty()) lines.emplace_back("ads: no ad unit yet");
    if (!ads) {
        lines.emplace_back("ads: no ad manager");
    } else {
        if (!ads->MediationController()) lines.emplace_back("ads: no mediation controller");
        lines.push_back(Cooldowns(*ads));
        lines.push_back(FullScreen(*ads, sdk));
        lines.push_back(Banner(*ads, sdk));
    }
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return {true, text};
}

DriveAnswer AdCommands::Close() {
    services::ServiceHub* hub = services::ServiceHub::Current();
    if (!hub) return {false, "ad close: no services"};
    // Taken before the close, because the answer names the format and placement of an ad that is
    // then gone from the screen.
    std::optional<services::ShowingAd> showing = hub->ads().Showing();
    // Nothing on screen and a close that the SDK refuses give the same error; CloseShowing is not
    // called when nothing shows.
    if (!showing || !hub->ads().CloseShowing())
        return {false, "ad close: no full-screen ad is showing"};
    return {true, "ad close: closed the " + std::string(services::AdFormatName(showing->format)) +
                      " at " + services::CallText::Quoted(showing->info.placement)};
}

}  // namespace lumora
