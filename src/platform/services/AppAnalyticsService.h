#pragma once

#include "platform/services/AnalyticsJournal.h"

#include <functional>
#include <memory>

namespace Cordial::Platform {

/// Event statistics, crash reports and the installation's identity. It answers on the main thread, on a later tick.
class AppAnalyticsService {
public:
    enum class Availability { Available, Unavailable };
    enum class Outcome { Completed, Canceled, Faulted };

    virtual ~AppAnalyticsService() = default;

    static std::shared_ptr<AppAnalyticsService> CreateDefault(Host& host);

    // These two are false, and never answer, when the request could not be made.
    virtual bool CheckDependencies(std::function<void(Availability)> done) = 0;
    virtual bool GetToken(bool forceRefresh, std::function<void(Outcome, const std::string& token)> done) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashReportsEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCrashReportUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// The values are integers, doubles and texts.
    virtual void LogEvent(std::string_view name, const Json::Object& parameters) = 0;
};

/// Stands in by writing to the journal as "app", while collection is on.
class LocalAppAnalytics final : public AppAnalyticsService {
public:
    explicit LocalAppAnalytics(Host& host) : host(host), journal(host, "app") {}

    bool CheckDependencies(std::function<void(Availability)> done) override;
    bool GetToken(bool forceRefresh, std::function<void(Outcome, const std::string&)> done) override;
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetCrashReportsEnabled(bool enabled) override { isReportingCrashes = enabled; }
    void SetUserId(std::string_view id) override { SetUserProperty("user_id", id); }
    void SetCrashReportUserId(std::string_view id) override { crashReportUserId = id; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const Json::Object& parameters) override;

    // For a test to make it late, or make it fail.
    double delaySeconds = 0;
    Availability availability = Availability::Available;
    Outcome tokenOutcome = Outcome::Completed;

    bool isCollecting = false;
    bool isReportingCrashes = false;
    std::string crashReportUserId;

private:
    Host& host;
    AnalyticsJournal journal;
};

}  // namespace Cordial::Platform
