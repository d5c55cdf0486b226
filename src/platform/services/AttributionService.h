#pragma once

#include "platform/services/AnalyticsJournal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Cordial::Platform {

/// Knows which ad brought the player here, and measures what came of it. It answers on the main thread, on a later
/// tick.
class AttributionService {
public:
    struct Attribution {
        std::string network;
        std::string campaign;
        std::optional<double> costAmount;
        std::string costCurrency;
    };
    using AttributionCallback = std::function<void(const std::optional<Attribution>&)>;

    struct Config {
        std::string appToken;
        bool isSandbox = false;
        bool isLogging = false;
        int maxDeduplicationIds = 0;
        bool sendsInBackground = false;
        bool reportsCost = false;
        bool opensDeferredDeepLinks = false;
        AttributionCallback onAttributionChanged;
    };

    struct Event {
        std::string token;
        std::map<std::string, std::string> callbackParameters;
        std::map<std::string, std::string> partnerParameters;
    };

    struct Revenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string unit;
        std::string placement;
    };

    virtual ~AttributionService() = default;

    static std::shared_ptr<AttributionService> CreateDefault(Host& host);

    virtual void Initialize(Config config) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void TrackMeasurementConsent(bool isGiven) = 0;
    virtual void GetDeviceId(std::function<void(const std::string&)> done) = 0;
    virtual void GetAttribution(AttributionCallback done) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void TrackAdRevenue(const Revenue& revenue) = 0;
    virtual void UpdateConversionValue(int value, std::string_view coarseValue) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

/// Stands in by writing to the journal as "attribution", while it is enabled. An event's name there is its token.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(Host& host) : host(host), journal(host, "attribution") {}

    void Initialize(Config value) override { config = std::move(value); }
    void SetEnabled(bool enabled) override { isEnabled = enabled; }
    void TrackMeasurementConsent(bool isGiven) override { Record("measurement_consent", {{"given", isGiven}}); }
    void GetDeviceId(std::function<void(const std::string&)> done) override;
    void GetAttribution(AttributionCallback done) override;
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const Revenue& revenue) override;
    void UpdateConversionValue(int value, std::string_view coarseValue) override;
    void OnPause() override { Record("pause", {}); }
    void OnResume() override { Record("resume", {}); }

    /// For a test: the service learns where the install came from. Until then it knows nothing.
    void ChangeAttribution(Attribution value);

    double delaySeconds = 0;       ///< For a test to make it late.
    std::optional<Config> config;  ///< Empty until it is initialised.

private:
    void Record(std::string_view name, Json::Object params) const;

    Host& host;
    AnalyticsJournal journal;
    std::optional<Attribution> attribution;
    bool isEnabled = false;
};

}  // namespace Cordial::Platform
