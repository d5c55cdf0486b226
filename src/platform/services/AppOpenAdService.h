#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cordial::Platform {

class Host;

/// A loaded ad for the moment when the player comes back. It can be shown once, and is silent once it is let go of.
class AppOpenAd {
public:
    struct Value {
        std::int64_t micros = 0;  ///< Millionths of the currency's unit.
        std::string currencyCode;
        std::string precision;
    };

    /// Every one must be set; each is called on the main thread, on a later tick.
    struct Listener {
        std::function<void()> onOpened;
        std::function<void()> onClicked;
        std::function<void(const Value&)> onPaid;
        std::function<void()> onClosed;
        std::function<void(const std::optional<std::string>& error)> onFailed;
    };

    virtual ~AppOpenAd() = default;

    virtual void Show() = 0;
    virtual std::string AdSourceName() const = 0;
    virtual std::string AdSourceInstanceName() const = 0;

    Listener listener;
};

/// The service that fills app-open ad units.
class AppOpenAdService {
public:
    /// Always called, on the main thread, on a later tick.
    using Done = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::optional<std::string>& error)>;

    virtual ~AppOpenAdService() = default;

    static std::shared_ptr<AppOpenAdService> CreateDefault(Host& host);

    virtual void Load(const std::string& unitId, Done done) = 0;
};

/// Stands in for the service: while the device is online every load is filled, for the AdScreen.
class LocalAppOpenAds final : public AppOpenAdService {
public:
    explicit LocalAppOpenAds(Host& host) : host(host) {}

    void Load(const std::string& unitId, Done done) override;

    // For a test to make it late, make it fail, or make it pay.
    double delaySeconds = 0;
    bool failsLoads = false;
    AppOpenAd::Value value{0, "USD", "Precise"};

    std::vector<std::string> loads;

private:
    Host& host;
};

}  // namespace Cordial::Platform
