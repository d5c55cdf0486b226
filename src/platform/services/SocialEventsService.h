#pragma once

#include "platform/services/AnalyticsJournal.h"

#include <functional>
#include <memory>
#include <optional>

namespace Cordial::Platform {

/// A social network's app events. It answers on the main thread, on a later tick.
class SocialEventsService {
public:
    /// Where data-processing options apply; zeros let the service find out.
    struct Place {
        int country = 0;
        int state = 0;
    };

    virtual ~SocialEventsService() = default;

    static std::shared_ptr<SocialEventsService> CreateDefault(Host& host);

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Place> place) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, Json::Object parameters) = 0;
};

/// Stands in by writing to the journal as "social".
class LocalSocialEvents final : public SocialEventsService {
public:
    explicit LocalSocialEvents(Host& host) : host(host), journal(host, "social") {}

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> done) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Place> place) override;
    void ActivateApp() override { journal.Append("activate_app"); }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, Json::Object parameters) override;

    double delaySeconds = 0;  ///< For a test to make it late.

    bool isInitialized = false;
    int initializations = 0;
    std::vector<std::string> dataProcessingOptions;

private:
    Host& host;
    AnalyticsJournal journal;
};

}  // namespace Cordial::Platform
