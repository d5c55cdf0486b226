/*
 * Starts the services in a fixed order and leaves advertising and the activation of analytics to a
 * chain of callbacks. Consent leads to the remote configuration, that to mediation, and that to
 * the ad units and the version check. Each callback names the next one, so they are defined last
 * step first.
 */
#include "framework/core/RuntimeInitializer.h"

#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/AnalyticsServices.h"
#include "framework/analytics/ApplovinEventManager.h"
#include "framework/analytics/bridges/AdjustEventManager.h"
#include "framework/consent/ConsentManager.h"
#include "framework/device/PlatformUtility.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/notifications/ReengagementNotificationManager.h"
#include "framework/promotion/CrossPromotionAdManager.h"
#include "framework/store/StoreManager.h"
#include "framework/user/UserDataManager.h"

#include <locale>

namespace Cordial::RoverAvizuv {
namespace {

struct Launch {
    bool isNewLogin = false;
};

using Ads::AdManager;

// The steps after consent, each made once.
const Action<bool> onMediationInited = [](bool /*success*/) {
    AdManager::Instance().InitAdUnits();
    Store::StoreManager::Instance().CheckMinAppVersion();
};

const Action<> onAdUnitLoadingApplied = [] { AdManager::Instance().InitAdMediation(onMediationInited); };

/// Starts what has to wait for the player's consent.
const Action<> onConsentDone = [] {
    Analytics::AnalyticsManager::Instance().Activate(true);
    // Without an ad manager the chain below does not run, so the version check at its end has to
    // be made here.
    if (!AdManager::Exists()) {
        Store::StoreManager::Instance().CheckMinAppVersion();
        return;
    }
    AdManager::Instance().FetchAndApplyRemoteConfigForAdUnitLoading(onAdUnitLoadingApplied);
};

template <class Manager>
void InitIfShipped() {
    // Exists is asked first because Instance of a SettingsObject would make a default object where
    // no asset ships.
    if (Manager::Exists()) {
        Manager::Instance().Init();
    }
}

}  // namespace

void RuntimeInitializer::InitializeBeforeSceneLoad() {
    // This comes first because a new global locale reaches only streams made after it. The classic
    // one writes decimals with a point on every device.
    std::locale::global(std::locale::classic());
    if (Analytics::AnalyticsServices::IsDemoBundleId()) {
        PlatformUtility::ActivateNativeDebugger();
    }
    User::UserDataManager::Instance().Init();
    Analytics::AdjustEventManager::Instance().Init();
    Analytics::ApplovinEventManager::Initialize();
    Consent::ConsentManager::Instance().Activate(onConsentDone);
    InitIfShipped<Notification::NotificationManager>();
    InitIfShipped<Notification::ReengagementNotificationManager>();
    InitIfShipped<CrossPromotion::CrossPromotionAdManager>();
    // Login needs the user data set up above. Until this line the flag has its default, false.
    SetIsNewLogin(User::UserDataManager::Instance().Login());
}

bool RuntimeInitializer::IsNewLogin() {
    return Runtime::Get<Launch>().isNewLogin;
}

void RuntimeInitializer::SetIsNewLogin(bool value) {
    Runtime::Get<Launch>().isNewLogin = value;
}

}  // namespace Cordial::RoverAvizuv
