/*
 * Plays the part of an ad network inside the process. Requests are answered by jobs on the host's
 * main queue, which build reports and pass them to the listeners. Loading an ad that is not a
 * banner puts it in `ready`; Show takes it out and gives it to AdScreen with the reports for a
 * click, a reward and closing. The jobs hold a plain `this`, so the object must outlive them.
 */
#include "platform/services/AdMediationService.h"

#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/services/AdScreen.h"
#include "platform/services/AnalyticsJournal.h"

#include <array>

namespace Cordial::Platform {
namespace {

using Kind = AdMediationService::Report::Kind;

// Describe indexes this by the number of the Format, so the order has to follow that enum.
constexpr std::array FormatNames{"BANNER", "INTER", "REWARDED"};

}  // namespace

std::shared_ptr<AdMediationService> AdMediationService::CreateDefault(Host& host) {
    return std::make_shared<LocalAdMediation>(host);
}

// Forgets ready ads and banners and clears the ad screen at once, but tells the listeners only
// after the delay.
void LocalAdMediation::Initialize(const std::vector<std::string>& unitIds) {
    initializations.push_back(unitIds);
    ready.clear();
    banners.clear();
    host.Service<AdScreen>().Clear();
    configuration.countryCode = host.device.Region();
    host.mainQueue.Post(
        [this] {
            isInitialized = configuration.isSuccess;
            // Looping over a copy lets a listener add or remove listeners while it is called.
            for (const InitListener& listener : std::vector(initListeners)) {
                listener(configuration);
            }
        },
        delaySeconds);
}

void LocalAdMediation::TrackEvent(const std::string& name, const Parameters& values) {
    AnalyticsJournal(host, "mediation").Append(name, Json::Object(values.begin(), values.end()));
}

void LocalAdMediation::ShowMediationDebugger() {
    Log::Info("The ad stand-in has had {} loads and holds {} ads.", loads.size(), ready.size());
}

void LocalAdMediation::ShowConsentFlowForExistingUser(ConsentFlowDone done) {
    // The error is read when the job runs, so a value set after this call still counts.
    host.mainQueue.Post([this, done = std::move(done)] { done(consentFlowError); }, delaySeconds);
}

void LocalAdMediation::SetUnitParameter(const std::string& unitId, const std::string& key, const std::string& value) {
    unitParameters[unitId][key] = value;
}

void LocalAdMediation::SetLocalUnitParameter(const std::string& unitId, const std::string& key,
                                             const std::string& value) {
    localUnitParameters[unitId][key] = value;
}

void LocalAdMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
    // Replaces the whole entry, so a refresh setting made before this call is lost.
    banners[unitId] = {.position = position};
    Load(Format::Banner, unitId);
}

void LocalAdMediation::SetBannerAutoRefresh(const std::string& unitId, bool refreshes) {
    banners[unitId].refreshes = refreshes;
}

void LocalAdMediation::Load(Format format, const std::string& unitId) {
    loads.push_back(unitId);
    // The network and the failure settings are checked when the answer is due, not when the load
    // is asked for.
    host.mainQueue.Post([this, format, unitId] { AnswerLoad(format, unitId); }, delaySeconds);
}

void LocalAdMediation::AnswerLoad(Format format, const std::string& unitId) {
    if (!host.device.isNetworkReachable) {
        Deliver(Describe(Kind::LoadFailed, format, unitId, "No network"));
    } else if (failsLoads || unfilledUnits.contains(unitId)) {
        Deliver(Describe(Kind::LoadFailed, format, unitId, "No fill"));
    } else if (format == Format::Banner) {
        // A banner has no separate Show: it skips `ready`, and its revenue is reported right after
        // the load.
        Deliver(Describe(Kind::Loaded, format, unitId));
        Deliver(Describe(Kind::RevenuePaid, format, unitId));
    } else {
        // Comes before the report, so that a listener can call Show straight from it.
        ready.emplace(format, unitId);
        Deliver(Describe(Kind::Loaded, format, unitId));
    }
}

void LocalAdMediation::Show(Format format, const std::string& unitId) {
    AdScreen::Ad ad{.onClicked = Delivery(Describe(Kind::Clicked, format, unitId)),
                    .onClosed = Delivery(Describe(Kind::Hidden, format, unitId))};
    if (format == Format::Rewarded) {
        Report reward = Describe(Kind::ReceivedReward, format, unitId);
        reward.rewardLabel = "Reward";
        reward.rewardAmount = 1;
        ad.onRewarded = Delivery(std::move(reward));
    }
    // The ad is taken out before the other checks, so a show that fails uses it up too and another
    // Load is needed.
    const bool wasReady = ready.erase({format, unitId}) != 0;
    if (wasReady && !failsShows && host.Service<AdScreen>().Show(std::move(ad))) {
        // Posted rather than delivered here, so listeners hear of it after Show has returned. The
        // queue keeps the order of posting, so Displayed comes before RevenuePaid.
        host.mainQueue.Post(Delivery(Describe(Kind::Displayed, format, unitId)));
        host.mainQueue.Post(Delivery(Describe(Kind::RevenuePaid, format, unitId)));
    } else {
        host.mainQueue.Post(Delivery(Describe(Kind::DisplayFailed, format, unitId, "The ad cannot be shown")));
    }
}

void LocalAdMediation::Deliver(const Report& report) const {
    if (isVerbose) {
        Log::Debug("The ad stand-in reports {} for \"{}\".", static_cast<int>(report.kind), report.unitId);
    }
    for (const ReportListener& listener : std::vector(reportListeners)) {
        listener(report);
    }
}

AdMediationService::Report LocalAdMediation::Describe(Kind kind, Format format, const std::string& unitId,
                                                      std::string message) {
    const AdInfo info{.networkName = "StandIn",
                      .adUnitId = unitId,
                      .revenuePrecision = "exact",
                      .adFormat = FormatNames.at(static_cast<size_t>(format))};
    return {.kind = kind, .format = format, .unitId = unitId, .info = info, .message = std::move(message)};
}

// The closure owns its report, so it can run long after the caller's copy is gone, and more than
// once.
std::function<void()> LocalAdMediation::Delivery(Report report) {
    return [this, report = std::move(report)] { Deliver(report); };
}

}  // namespace Cordial::Platform
