#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Cordial::Platform {

class Host;

/// The service that fills banner, interstitial and rewarded ad units. It reports on the main thread, on a later tick.
class AdMediationService {
public:
    enum class Format { Banner, Interstitial, Rewarded };
    enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft = 6, BottomCenter, BottomRight };
    enum class Geography { Unknown, Gdpr, Other };
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

    /// What the service found out while it started.
    struct Configuration {
        bool isSuccess = true;
        std::string countryCode;
        Geography geography = Geography::Other;
        ConsentDialogState consentDialogState = ConsentDialogState::DoesNotApply;
    };

    /// Who served an ad, and what it paid in US dollars.
    struct AdInfo {
        double revenue = 0;
        std::string networkName;
        std::string adUnitId;
        std::string placement;
        std::string revenuePrecision;
        std::string adFormat;
    };

    /// Something that happened to an ad unit.
    struct Report {
        enum class Kind {
            Loaded,
            LoadFailed,
            Displayed,
            DisplayFailed,
            Clicked,
            Expanded,
            Collapsed,
            RevenuePaid,
            ReceivedReward,
            Hidden
        };

        Kind kind = Kind::Loaded;
        Format format = Format::Banner;
        std::string unitId;
        AdInfo info;
        std::string message;  ///< Of a failure.
        std::string rewardLabel;
        int rewardAmount = 0;
    };

    using Rgba = std::uint32_t;
    using InitListener = std::function<void(const Configuration&)>;
    using ReportListener = std::function<void(const Report&)>;
    using ConsentFlowDone = std::function<void(const std::optional<std::string>& error)>;

    virtual ~AdMediationService() = default;

    static std::shared_ptr<AdMediationService> CreateDefault(Host& host);

    // A listener is kept as long as the host, which may outlive the run.
    virtual void AddInitListener(InitListener listener) = 0;
    virtual void AddReportListener(ReportListener listener) = 0;

    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    /// An empty list leaves the choice of units to the service.
    virtual void Initialize(const std::vector<std::string>& unitIds) = 0;
    /// Whether an initialisation has succeeded.
    virtual bool IsInitialized() const = 0;
    virtual Configuration CurrentConfiguration() const = 0;
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool refusesSale) = 0;
    virtual void ShowConsentFlowForExistingUser(ConsentFlowDone done) = 0;

    /// Sent with the unit's requests.
    virtual void SetUnitParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;
    /// Handed only to the networks on this device.
    virtual void SetLocalUnitParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;

    /// Also loads it.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, Rgba color) = 0;
    virtual void SetBannerAutoRefresh(const std::string& unitId, bool refreshes) = 0;
    virtual void SetBannerVisible(const std::string& unitId, bool visible) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;

    // For the full-screen formats.
    virtual void Load(Format format, const std::string& unitId) = 0;
    virtual bool IsReady(Format format, const std::string& unitId) const = 0;
    virtual void Show(Format format, const std::string& unitId) = 0;
};

/// Stands in for the service: while the device is online every load is filled, for the AdScreen, and pays nothing.
class LocalAdMediation final : public AdMediationService {
public:
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Rgba color = 0;
        bool refreshes = false;
        bool isVisible = false;
    };

    using Parameters = std::map<std::string, std::string>;

    explicit LocalAdMediation(Host& host) : host(host) {}

    void AddInitListener(InitListener listener) override { initListeners.push_back(std::move(listener)); }
    void AddReportListener(ReportListener listener) override { reportListeners.push_back(std::move(listener)); }
    void SetVerboseLogging(bool verbose) override { isVerbose = verbose; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetExtraParameter(const std::string& key, const std::string& value) override { parameters[key] = value; }
    void Initialize(const std::vector<std::string>& unitIds) override;
    bool IsInitialized() const override { return isInitialized; }
    Configuration CurrentConfiguration() const override { return configuration; }
    /// Writes to the analytics journal as "mediation".
    void TrackEvent(const std::string& name, const Parameters& values) override;
    void ShowMediationDebugger() override;
    void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }
    void SetDoNotSell(bool refusesSale) override { doNotSell = refusesSale; }
    void ShowConsentFlowForExistingUser(ConsentFlowDone done) override;
    void SetUnitParameter(const std::string& unitId, const std::string& key, const std::string& value) override;
    void SetLocalUnitParameter(const std::string& unitId, const std::string& key, const std::string& value) override;
    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unitId, Rgba color) override { banners[unitId].color = color; }
    void SetBannerAutoRefresh(const std::string& unitId, bool refreshes) override;
    void SetBannerVisible(const std::string& unitId, bool visible) override { banners[unitId].isVisible = visible; }
    void DestroyBanner(const std::string& unitId) override { banners.erase(unitId); }
    void Load(Format format, const std::string& unitId) override;
    bool IsReady(Format format, const std::string& unitId) const override { return ready.contains({format, unitId}); }
    void Show(Format format, const std::string& unitId) override;

    /// Tells the listeners at once.
    void Deliver(const Report& report) const;

    // For a test to make it late, or make it fail.
    double delaySeconds = 0;
    Configuration configuration;
    std::optional<std::string> consentFlowError;
    bool failsLoads = false;
    bool failsShows = false;
    std::set<std::string> unfilledUnits;

    // What it was told.
    std::string sdkKey;
    std::optional<bool> hasUserConsent;
    std::optional<bool> doNotSell;
    std::vector<std::vector<std::string>> initializations;
    std::vector<std::string> loads;
    Parameters parameters;
    std::map<std::string, Parameters> unitParameters;
    std::map<std::string, Parameters> localUnitParameters;
    std::map<std::string, Banner> banners;

private:
    static Report Describe(Report::Kind kind, Format format, const std::string& unitId, std::string message = {});
    std::function<void()> Delivery(Report report);
    void AnswerLoad(Format format, const std::string& unitId);

    Host& host;
    std::vector<InitListener> initListeners;
    std::vector<ReportListener> reportListeners;
    std::set<std::pair<Format, std::string>> ready;
    bool isVerbose = false;
    bool isInitialized = false;
};

}  // namespace Cordial::Platform
