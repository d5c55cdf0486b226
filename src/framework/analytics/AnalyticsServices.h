#pragma once

#include "framework/ads/AdRevenue.h"
#include "framework/core/SettingsObject.h"

namespace Cordial::RoverAvizuv::User {
enum class ConversionValueType;
}

namespace Cordial::RoverAvizuv::Analytics {

/// The settings of the outside analytics services; it starts their bridges and tells them of ad revenue.
class AnalyticsServices : public SettingsObject<AnalyticsServices> {
public:
    static constexpr std::string_view AdNetworkPropertyOrganicValue = "organic";

    void Describe(Fields& fields) override;
    void Init() override {}

    static bool IsDemoBundleId();
    static bool IsChinaBundleId();

    static void ActivateFirebaseAnalytics(bool active);
    static void ActivateFacebookAnalytics(bool active);
    void ActivateAdjust(bool active) const;
    /// Whether all three bridges are.
    static bool IsActivated();

    /// For revenue that AnalyticsManager has checked.
    static void SendAdRevenueEvent(const Ads::AdRevenue& revenue);

    const std::string& UserId() const { return userId; }
    void SetUserId(std::string value);
    // This platform has neither.
    static void SetUnityAnalyticsUserId(std::string_view /*userId*/) {}
    static bool UpdateConversionValue(User::ConversionValueType /*type*/, int /*value*/) { return false; }

    /// Whether the settings are fit for a release; what is not is logged.
    bool IsValid() const;
    void SetDemoSettings() { adjustAppToken = DemoAdjustAppToken; }
    void ClearSettings() { adjustAppToken.clear(); }

    /// Set by the ads when they start: the services file revenue under it.
    Ads::AdMediationType MediationType = Ads::AdMediationType::Dummy;

    // The demo app's identity, which no release may carry.
    std::string DemoBundleId = "com.brindle.demo";
    std::string DemoAdjustAppToken;
    std::string DemoFacebookAppId;
    std::string DemoFacebookClientToken;

private:
    std::string userId;
    std::string adjustAppToken;
};

}  // namespace Cordial::RoverAvizuv::Analytics
