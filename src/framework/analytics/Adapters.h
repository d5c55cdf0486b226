#pragma once

#include "framework/analytics/FilteredAnalyticsAdapter.h"
#include "framework/analytics/bridges/ActivationGate.h"
#include "platform/Json.h"

namespace Cordial::RoverAvizuv::Analytics::Adapters {

/// Writes every event to the log.
class UnityLogAnalyticsAdapter : public AnalyticsAdapter {
public:
    bool _SendEvent(const IEventKey& eventKey, EventValues parameters) override;
    void Activate(bool active) override;
};

/// The attribution sink. By default it takes the events that have a token, except paid revenue, which has its own path.
class AdjustAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    static std::shared_ptr<AdjustAnalyticsAdapter> CreateDefault();

protected:
    void Send(const IEventKey& eventKey, EventValues parameters) override;
};

/// The app-analytics sink. By default it takes all but the installer event.
class FirebaseAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    static std::shared_ptr<FirebaseAnalyticsAdapter> CreateDefault();

    void Activate(bool active) override;

protected:
    void Send(const IEventKey& eventKey, EventValues parameters) override;
};

/// The social app-events sink. By default it takes everything.
class FacebookAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    static std::shared_ptr<FacebookAnalyticsAdapter> CreateDefault();

    void Activate(bool active) override;

protected:
    void Send(const IEventKey& eventKey, EventValues parameters) override;
};

/// The sink of the engine's own analytics. By default it takes everything.
class UnityAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    static std::shared_ptr<UnityAnalyticsAdapter> CreateDefault();
    /// Of two parameters with one name, the later stays.
    static Json CreateParameters(const IEventKey& eventKey, EventValues parameters);

    void Activate(bool active) override;

protected:
    void Send(const IEventKey& eventKey, EventValues parameters) override;

private:
    ActivationGate gate;  ///< The service needs no start, but may hear nothing before consent.
};

/// A sink with no service behind it.
class TenjinAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    static std::shared_ptr<TenjinAnalyticsAdapter> CreateDefault();

    TenjinAnalyticsAdapter() = default;
    explicit TenjinAnalyticsAdapter(EventKeyListFilter::Keys keys);

protected:
    void Send(const IEventKey& eventKey, EventValues parameters) override;
};

}  // namespace Cordial::RoverAvizuv::Analytics::Adapters
