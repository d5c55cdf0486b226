/*
 * Fans events out to the sinks chosen for the build and keeps two stored records: the names
 * already sent and the install's attribution. The constructor picks the sinks and loads both
 * records, so unique events are checked against earlier sessions from the first send. Every send
 * passes through _SendEvent, which also logs the name; _SendUniqueEvent reads that log first. Ad
 * revenue goes through AnalyticsServices, which comes back here with an ordinary event.
 */
#include "framework/analytics/AnalyticsManager.h"

#include "framework/analytics/Adapters.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/analytics/bridges/AdjustEventManager.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"
#include "platform/Strings.h"

namespace Cordial::RoverAvizuv::Analytics {

namespace {

namespace PlayerPrefs = IOUtility::PlayerPrefs;

/// No single impression pays this much; on Android such a figure is a network's mistake.
constexpr double InvalidRevenue = 1.0;

}  // namespace

void AnalyticsManager::AttributionData::Describe(Fields& fields) {
    fields.Add("InitialNetwork", InitialNetwork)
        .Add("InitialCampaign", InitialCampaign)
        .Add("InitialCostAmount", InitialCostAmount)
        .Add("InitialCostCurrency", InitialCostCurrency)
        .Add("LatestNetwork", LatestNetwork)
        .Add("LatestCampaign", LatestCampaign)
        .Add("LatestCostAmount", LatestCostAmount)
        .Add("LatestCostCurrency", LatestCostCurrency);
}

void AnalyticsManager::EventLogData::Describe(Fields& fields) {
    fields.Add("SentEventNames", SentEventNames);
}

bool AnalyticsManager::EventLogData::Contains(std::string_view name) const {
    return std::ranges::find(SentEventNames, name) != SentEventNames.end();
}

bool AnalyticsManager::EventLogData::Add(std::string_view name) {
    const bool isNew = !Contains(name);
    if (isNew) {
        SentEventNames.emplace_back(name);
    }
    return isNew;
}

AnalyticsManager::AnalyticsManager() {
    using namespace Adapters;
    // A debug build reports to the log and Firebase alone, which keeps its events out of the other
    // services.
    if (Runtime::Host().device.isDebugBuild) {
        adapters = {std::make_shared<UnityLogAnalyticsAdapter>(), FirebaseAnalyticsAdapter::CreateDefault()};
    } else {
        adapters = {std::make_shared<UnityLogAnalyticsAdapter>(), AdjustAnalyticsAdapter::CreateDefault(),
                    FirebaseAnalyticsAdapter::CreateDefault(), FacebookAnalyticsAdapter::CreateDefault(),
                    UnityAnalyticsAdapter::CreateDefault()};
    }
    LoadData();
}

AnalyticsManager& AnalyticsManager::Instance() {
    return Runtime::Get<AnalyticsManager>();
}

void AnalyticsManager::AddAdapter(const std::shared_ptr<IAdapter>& adapter) {
    // The cast gives null for a null pointer as well as for another kind of adapter, so neither
    // reaches the list. Duplicates are not checked: a sink added twice gets each event twice.
    if (auto sink = std::dynamic_pointer_cast<AnalyticsAdapter>(adapter)) {
        adapters.push_back(std::move(sink));
    }
}

void AnalyticsManager::RemoveAdapter(const std::shared_ptr<IAdapter>& adapter) {
    // Compares pointers, so it needs the very object that was added; an equal sink made anew is
    // not found. One call removes one entry.
    if (const auto found = std::find(adapters.begin(), adapters.end(), adapter); found != adapters.end()) {
        adapters.erase(found);
    }
}

void AnalyticsManager::Activate(bool active) {
    for (const auto& sink : adapters) {
        sink->Activate(active);
    }
    // The Adjust sink has no Activate of its own, because the bridge needs the app token from the
    // settings. It is started here, and just in the builds that have that sink.
    if (!Runtime::Host().device.isDebugBuild) {
        AnalyticsServices::Instance().ActivateAdjust(active);
    }
}

bool AnalyticsManager::_SendEvent(const IEventKey& eventKey, EventValues parameters) {
    bool isTaken = false;
    for (const auto& adapter : adapters) {
        AnalyticsAdapter& sink = *adapter;
        // A sink that throws a standard exception is logged and passed over, so the sinks after it
        // still get the event.
        try {
            isTaken |= sink._SendEvent(eventKey, parameters);
        } catch (const std::exception& error) {
            Log::Warning("Fail to send event:{0} @ {1}", eventKey.EventName(), TypeName(typeid(sink)));
            Log::Warning("{}", error.what());
        }
    }
    AddLog(eventKey.EventName());
    return isTaken;
}

bool AnalyticsManager::_SendUniqueEvent(const IEventKey& eventKey, EventValues parameters) {
    // The log is checked before sending, as _SendEvent adds the name itself. The result is false
    // both for a repeated name and for an event that no sink took.
    return !eventData.Contains(eventKey.EventName()) && _SendEvent(eventKey, parameters);
}

void AnalyticsManager::SendAdRevenueEvent(const Ads::AdRevenue& revenue) {
    if (revenue.Revenue <= 0) {
        return;
    }
    // On Android a revenue of 1.2 becomes an InvalidRevenueKey event and does not reach the
    // revenue path; 0.02 goes on as usual. On other systems 1.2 goes on too. The currency is not
    // converted before the comparison.
    if (Runtime::Host().device.system == Platform::OperatingSystem::Android && revenue.Revenue >= InvalidRevenue) {
        SendEvent(DefaultEventKeys::InvalidRevenueKey, revenue.Revenue, revenue.CurrencyCode,
                  fmt::format("IAA, {0}, {1}", EnumName(revenue.adType), revenue.adNetwork));
    } else {
        AnalyticsServices::SendAdRevenueEvent(revenue);
    }
}

bool AnalyticsManager::AddLog(std::string_view eventName) {
    const bool isNew = eventData.Add(eventName);
    // A repeated name costs no write to storage.
    if (isNew) {
        SaveData();
    }
    return isNew;
}

void AnalyticsManager::SaveData() const {
    PlayerPrefs::SaveEncryptedObject(EventLogDataKey, eventData);
}

void AnalyticsManager::SaveAttribution(const std::string& adNetwork, const std::string& campaign,
                                       std::optional<double> costAmount, const std::string& costCurrency) {
    if (adNetwork.empty() && campaign.empty()) {
        return;
    }
    FirebaseAnalytics::Instance().SetUserPropertyOfAttribution(adNetwork, campaign);
    // A missing, zero or negative cost counts as none and leaves the stored cost and currency
    // alone.
    const bool hasCost = costAmount.value_or(0) > 0;
    const bool isPaid =
        !adNetwork.empty() && Strings::ToLower(adNetwork) != AnalyticsServices::AdNetworkPropertyOrganicValue;
    // The first paid report fixes the initial values for good; if it had no cost, a later one does
    // not fill it in.
    if (isPaid && attrData.InitialNetwork.empty()) {
        attrData.InitialNetwork = adNetwork;
        attrData.InitialCampaign = campaign;
        if (hasCost) {
            attrData.InitialCostAmount = costAmount;
            attrData.InitialCostCurrency = costCurrency;
        }
    }
    // Each latest value is replaced on its own, so they can stem from different reports. After
    // "Organic", then "A" with campaign "c1" at 0.25, then "B" alone, the initial network is "A"
    // and the latest values are "B", "c1" and 0.25.
    if (!adNetwork.empty()) {
        attrData.LatestNetwork = adNetwork;
    }
    if (!campaign.empty()) {
        attrData.LatestCampaign = campaign;
    }
    if (hasCost) {
        attrData.LatestCostAmount = costAmount;
        attrData.LatestCostCurrency = costCurrency;
    }
    PlayerPrefs::SaveEncryptedObject(AttributionDataKey, attrData);
}

std::string AnalyticsManager::GetInitialAttributionCPI() const {
    const double amount = attrData.InitialCostAmount.value_or(0);
    // Rounded to two decimals: 0.256 USD gives "0.26 USD".
    return amount > 0 ? fmt::format("{:.2f} {}", amount, attrData.InitialCostCurrency) : "";
}

void AnalyticsManager::LoadData() {
    attrData = PlayerPrefs::LoadEncryptedObject<AttributionData>(AttributionDataKey).value_or(AttributionData());
    if (auto stored = PlayerPrefs::LoadEncryptedObject<EventLogData>(EventLogDataKey)) {
        eventData = std::move(*stored);
    } else if (AdjustEventManager::Exists()) {
        // With no stored log, the names that AdjustEventManager recorded are taken over, so their
        // unique events are not sent again. Nothing is written here; the next new name saves the
        // whole list.
        eventData.SentEventNames = AdjustEventManager::Instance().GetSentEventIdsInObsolescence();
    }
}

}  // namespace Cordial::RoverAvizuv::Analytics
