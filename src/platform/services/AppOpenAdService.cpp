/*
 * Fills load requests with ads that show themselves on the shared AdScreen. Load posts its answer,
 * the caller sets the listener of the ad it receives, and Show then routes the screen's callbacks
 * and its own reports to that listener.
 */
#include "platform/services/AppOpenAdService.h"

#include "platform/Host.h"
#include "platform/services/AdScreen.h"

namespace Cordial::Platform {
namespace {

// Must be owned by a shared_ptr: otherwise weak_from_this is empty and every report is silently
// dropped.
class LocalAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
public:
    LocalAppOpenAd(Host& host, Value value) : host(host), value(std::move(value)) {}

    void Show() override {
        const AdScreen::Ad ad{.onClicked = Delivery(&Listener::onClicked), .onClosed = Delivery(&Listener::onClosed)};
        if (host.Service<AdScreen>().Show(ad)) {
            // Posted in this order so that opening is queued ahead of payment.
            host.mainQueue.Post(Delivery(&Listener::onOpened));
            host.mainQueue.Post(Delivery(&Listener::onPaid, value));
        } else {
            host.mainQueue.Post(Delivery(&Listener::onFailed, "Another ad is showing"));
        }
    }

    std::string AdSourceName() const override { return "StandIn"; }
    std::string AdSourceInstanceName() const override { return "Default"; }

private:
    template <class Callback, class... Args>
    std::function<void()> Delivery(Callback Listener::* callback, Args... args) {
        // The weak pointer keeps queued reports and the AdScreen from prolonging the ad's life.
        // The listener's member is looked up only when the report runs, so a callback replaced
        // before then is the one called.
        return [weak = weak_from_this(), callback, args...] {
            if (const auto ad = weak.lock()) {
                (ad->listener.*callback)(args...);
            }
        };
    }

    Host& host;
    Value value;
};

}  // namespace

std::shared_ptr<AppOpenAdService> AppOpenAdService::CreateDefault(Host& host) {
    return std::make_shared<LocalAppOpenAds>(host);
}

void LocalAppOpenAds::Load(const std::string& unitId, Done done) {
    loads.push_back(unitId);
    host.mainQueue.Post(
        [this, done = std::move(done)] {
            // Judged when the answer is due, so a connection lost during the delay fails the load.
            if (failsLoads || !host.device.isNetworkReachable) {
                done(nullptr, "No fill");
            } else {
                done(std::make_shared<LocalAppOpenAd>(host, value), std::nullopt);
            }
        },
        delaySeconds);
}

}  // namespace Cordial::Platform
