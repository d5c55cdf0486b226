#pragma once

#include "framework/ads/AdRevenue.h"
#include "framework/analytics/AnalyticsAdapter.h"

#include <memory>
#include <optional>

namespace Cordial {
class Fields;
}

namespace Cordial::RoverAvizuv::Analytics {

/// Hands every event to the sinks of this build, and remembers the names sent and where the install came from.
/// It belongs to the main thread.
class AnalyticsManager final : public AnalyticsAdapter {
public:
    static constexpr std::string_view AttributionDataKey = "AnalyticsManagerAttribution";
    static constexpr std::string_view EventLogDataKey = "AnalyticsManagerEventLog";

    /// The first report that was not organic, and the latest of each value.
    struct AttributionData {
        std::string InitialNetwork;
        std::string InitialCampaign;
        std::optional<double> InitialCostAmount;
        std::string InitialCostCurrency;
        std::string LatestNetwork;
        std::string LatestCampaign;
        std::optional<double> LatestCostAmount;
        std::string LatestCostCurrency;

        void Describe(Fields& fields);
    };

    /// Every name ever sent, once, in the order of first sending.
    struct EventLogData {
        std::vector<std::string> SentEventNames;

        void Describe(Fields& fields);
        bool Contains(std::string_view name) const;
        /// True when the name is new.
        bool Add(std::string_view name);
    };

    AnalyticsManager();
    static AnalyticsManager& Instance();

    // Both ignore what is not an AnalyticsAdapter.
    void AddAdapter(const std::shared_ptr<IAdapter>& adapter);
    void RemoveAdapter(const std::shared_ptr<IAdapter>& adapter);

    /// After consent. Until then the services hear nothing, and their events wait.
    void Activate(bool active) override;
    /// The name counts as sent even when no sink takes it.
    bool _SendEvent(const IEventKey& eventKey, EventValues parameters) override;

    /// Sends nothing when this installation has ever sent the name, by either way of sending.
    template <class... Types, class... Values>
        requires ValuesFor<EventKey<Types...>, Values...>
    bool SendUniqueEvent(const EventKey<Types...>& eventKey, const Values&... values) {
        return _SendUniqueEvent(eventKey, std::array<EventValue, sizeof...(Types)>{Types(values)...});
    }
    bool _SendUniqueEvent(const IEventKey& eventKey, EventValues parameters);
    void SendAdRevenueEvent(const Ads::AdRevenue& revenue);

    /// True when the name is new.
    bool AddLog(std::string_view eventName);
    const std::vector<std::string>& GetSentEventNames() const { return eventData.SentEventNames; }
    /// Writes the sent names.
    void SaveData() const;

    void SaveAttribution(const std::string& adNetwork, const std::string& campaign, std::optional<double> costAmount,
                         const std::string& costCurrency);
    const std::string& GetInitialAttributionNetwork() const { return attrData.InitialNetwork; }
    const std::string& GetInitialAttributionCampaign() const { return attrData.InitialCampaign; }
    std::optional<double> GetInitialAttributionCostAmount() const { return attrData.InitialCostAmount; }
    const std::string& GetInitialAttributionCostCurrency() const { return attrData.InitialCostCurrency; }
    /// Such as "0.25 USD"; empty without a cost.
    std::string GetInitialAttributionCPI() const;

private:
    void LoadData();

    std::vector<std::shared_ptr<AnalyticsAdapter>> adapters;
    AttributionData attrData;
    EventLogData eventData;
};

}  // namespace Cordial::RoverAvizuv::Analytics
