#include "framework/consent/ConsentManager.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "framework/consent/ConsentChecker.h"
#include "framework/consent/SensitiveResion.h"
#include "framework/consent/UserPrivacy.h"
#include "framework/core/MainThreadActionContainer.h"
#include "framework/dialogs/LocalizationManager.h"
#include "framework/dialogs/TopDialogsManager.h"
#include "framework/notifications/NotificationManager.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"
#include "platform/Strings.h"

namespace Cordial::RoverAvizuv::Consent {

namespace {

using Platform::ConsentService;

constexpr std::chrono::months PlatformStatusLifetime(13);

UI::TopDialogsManager& Dialogs() {
    return UI::TopDialogsManager::Instance();
}

ConsentService& Service() {
    return Runtime::Host().Service<ConsentService>();
}

ConsentManager::ConsentData StoredData() {
    using Data = ConsentManager::ConsentData;
    return IOUtility::PlayerPrefs::LoadEncryptedObject<Data>(ConsentManager::ConsentKey).value_or(Data());
}

/// Brings the service's answer to the main thread as the status that it has reached; an error is Unknown.
ConsentService::Callback OnMainThread(Action<ConsentService::Status> answered) {
    return
        [&queue = Runtime::Host().mainQueue, answered = std::move(answered)](const std::optional<std::string>& error) {
            queue.Post([answered, error] {
                if (error) {
                    Log::Warning("ConsentManager: the consent service failed: {}", *error);
                }
                answered(error ? ConsentService::Status::Unknown : Service().CurrentStatus());
            });
        };
}

bool UsesApplovin() {
    return Ads::AdManager::Exists() && Ads::AdManager::Instance().MediationType() == Ads::AdMediationType::ApplovinMax;
}

bool UsesMediationFlow() {
    return UsesApplovin() && Ads::AdManager::Instance().UsesApplovinConsentFlow;
}

}  // namespace

void ConsentManager::ConsentData::Describe(Fields& fields) {
    fields.Add("IsSensitiveRegionForBrindle", IsSensitiveRegionForBrindle).Add("ConsentToBrindle", ConsentToBrindle);
    fields.Add("ConsentToConsentManagementPlatform", ConsentToConsentManagementPlatform);
    fields.Add("DateOfConsentToConsentManagementPlatformString", DateOfConsentToConsentManagementPlatformString);
}

void ConsentManager::ConsentData::SetConsentToConsentManagementPlatform(PlatformStatus status) {
    const bool isChange = std::exchange(ConsentToConsentManagementPlatform, status) != status;
    if (status == PlatformStatus::Undefined) {
        DateOfConsentToConsentManagementPlatformString.clear();
    } else if (isChange) {
        SetDateOfConsentToConsentManagementPlatform(Runtime::Host().clock->Now());
    }
}

DateTime ConsentManager::ConsentData::GetDateOfConsentToConsentManagementPlatform() const {
    const TimeSpan since(Strings::Parse<std::int64_t>(DateOfConsentToConsentManagementPlatformString).value_or(0));
    return since >= TimeSpan() && since <= MaxDateTime - MinDateTime ? MinDateTime + since : MinDateTime;
}

void ConsentManager::ConsentData::SetDateOfConsentToConsentManagementPlatform(DateTime date) {
    DateOfConsentToConsentManagementPlatformString = std::to_string((date - MinDateTime).count());
}

void ConsentManager::Describe(Fields& fields) {
    fields.Add("shouldShowConsentDialog", shouldShowConsentDialog);
}

void ConsentManager::Init() {
    if (BeginInit()) {
        LoadData();
    }
}

void ConsentManager::LoadData() {
    data = StoredData();
}

void ConsentManager::SaveData() {
    IOUtility::PlayerPrefs::SaveEncryptedObject(ConsentKey, Data());
}

void ConsentManager::Reset() {
    ResetConsentData();
    LoadData();
}

void ConsentManager::ResetConsentData() {
    IOUtility::PlayerPrefs::DeleteEncryptedKey(ConsentKey);
    MopubConsentChecker::Instance().Reset();
    ApplovinConsentChecker::Instance().Reset();
    IronsourceConsentChecker::Instance().Reset();
    data.reset();
}

ConsentManager::ConsentData& ConsentManager::Data() {
    if (!data) {
        data = StoredData();
    }
    return *data;
}

void ConsentManager::Activate(Action<> onDone) {
    if (state != ActiveState::Idle) {
        return;
    }
    done = std::move(onDone);
    state = ActiveState::Activating;
    if (UsesMediationFlow()) {
        RunMediationFlow();
        return;
    }
    if (IsPlatformStatusStale()) {
        Dialogs().ShowIndicator();
    }
    CheckConsentManagementPlatformStatus(
        [this](bool) { CheckBrindleConsent([this] { FinishAfterNotificationRequest(); }); }, true);
}

void ConsentManager::RunMediationFlow() {
    if (!HasConsented()) {
        Dialogs().ShowIndicator();
    }
    Ads::AdManager::Instance().InitAdMediation([this](bool success) {
        const Action<> finish = [this] { FinishAfterNotificationRequest(); };
        // A dummy or a fallback starts well without having asked anybody.
        if (success && Ads::AdManager::Instance().HasRealMediation()) {
            Data().SetConsentToConsentManagementPlatform(Ads::AdManager::Instance().ConsentManagementPlatformStatus());
            AfterConsent(finish)();
        } else if (HasConsented()) {
            finish();
        } else {
            Dialogs().ShowConsentDialog(AfterConsent(finish));
        }
    });
}

bool ConsentManager::IsPlatformStatusStale() {
    namespace chrono = std::chrono;
    const DateTime stored = Data().GetDateOfConsentToConsentManagementPlatform();
    const auto day = chrono::year_month_day(chrono::floor<chrono::days>(stored)) + PlatformStatusLifetime;
    const DateTime expiry =
        chrono::local_days(day.ok() ? day : day.year() / day.month() / chrono::last) + (stored - StartOfDay(stored));
    return GetConsentToConsentManagementPlatform() != PlatformStatus::NotRequired &&
           Runtime::Host().clock->Now() > expiry;
}

void ConsentManager::CheckConsentManagementPlatformStatus(Action<bool> checked, bool showPreDialog) {
    Service().Refresh(false, OnMainThread([this, checked = std::move(checked), showPreDialog](ServiceStatus status) {
                          if (status != ServiceStatus::Required) {
                              checked(status == ServiceStatus::Obtained || Store(status));
                          } else if (showPreDialog) {
                              Dialogs().ShowPreCMPDialog(AfterConsent([this, checked] { ShowForm(checked); }));
                          } else {
                              ShowForm(checked);
                          }
                      }));
}

void ConsentManager::ShowForm(Action<bool> dismissed) {
    Service().ShowFormIfRequired(OnMainThread([this, dismissed = std::move(dismissed)](ServiceStatus status) {
        Store(status);
        dismissed(status != ServiceStatus::Unknown &&
                  GetConsentToConsentManagementPlatform() != PlatformStatus::Undefined);
    }));
}

void ConsentManager::CheckBrindleConsent(Action<> checked) {
    if (HasConsented() || (!shouldShowConsentDialog && !IsSensitiveRegionForBrindle())) {
        checked();
    } else {
        Dialogs().ShowConsentDialog(AfterConsent(std::move(checked)));
    }
}

bool ConsentManager::IsSensitiveRegionForBrindle() {
    if (Data().IsSensitiveRegionForBrindle == Ternary::Undefined) {
        Data().IsSensitiveRegionForBrindle = TernaryExtensions::From(SensitiveResion::IsSensitiveToPrivacy());
        SaveData();
    }
    return Data().IsSensitiveRegionForBrindle == Ternary::True;
}

void ConsentManager::RequestNotificationIfNeeded(Action<> requested) {
    using Notification::NotificationManager;
    NotificationManager::Exists() ? NotificationManager::Instance().RequestIfNeeded(std::move(requested)) : requested();
}

void ConsentManager::RequestNotificationAfterNextFrameIfNeeded(Action<> requested) {
    MainThreadActionContainer::Instance().AddActionOnUpdate(
        [requested = std::move(requested)] { RequestNotificationIfNeeded(requested); });
}

void ConsentManager::FinishAfterNotificationRequest() {
    RequestNotificationIfNeeded([this] { Finished(); });
}

void ConsentManager::Finished() {
    if (UsesApplovin() && HasConsented()) {
        ApplovinConsentChecker::Instance().SetConsentedAll();
    }
    Dialogs().HideAll();
    state = ActiveState::Activated;
    if (const Action<> pending = std::exchange(done, nullptr)) {
        pending();
    }
}

void ConsentManager::UpdateConsentManagementPlatformStatus(Action<bool> updated) {
    if (!CanUpdateConsentManagementPlatformStatus()) {
        updated(false);
        return;
    }
    const auto close = [updated = std::move(updated)](bool success) {
        Dialogs().HideAll();
        updated(success);
    };
    auto& texts = UI::LocalizationManager::Instance();
    Dialogs().ShowIndicator();
    UI::TopDialogsManager::ShowNative2ButtonsDialog(
        texts.Get("roveravizuv.consent.cmp.reset.title"), "", texts.Get("roveravizuv.consent.cmp.reset.reset"),
        texts.Get("roveravizuv.consent.cmp.reset.cancel"),
        [this, close](int button) { button == 0 ? AskAgain(close) : close(false); });
}

void ConsentManager::AskAgain(Action<bool> asked) {
    if (UsesMediationFlow()) {
        Ads::AdManager::Instance().UpdateConsentManagementPlatformStatus(
            [this, asked = std::move(asked)](bool success, PlatformStatus status) {
                if (success) {
                    Store(status);
                }
                asked(success);
            });
        return;
    }
    Service().Reset();
    Store(PlatformStatus::Undefined);
    Service().Refresh(false, OnMainThread([this, asked = std::move(asked)](ServiceStatus status) {
                          status == ServiceStatus::Required ? ShowForm(asked) : asked(Store(status));
                      }));
}

void ConsentManager::CheckAppTrackingTransparency(Action<> checked) {
    if (GetAppTrackingTransparencyStatus() == AppTrackingTransparencyStatus::Authorized) {
        checked();
    } else if (HasConsented()) {
        Dialogs().ShowATTDialog(std::move(checked));
    } else {
        Dialogs().ShowPreATTDialog(AfterConsent(std::move(checked)));
    }
}

ConsentManager::AppTrackingTransparencyStatus ConsentManager::GetAppTrackingTransparencyStatus() {
    return UserPrivacy::AppTrackingTransparencyStatus();
}

Action<> ConsentManager::AfterConsent(Action<> next) {
    return [this, next = std::move(next)] {
        Data().ConsentToBrindle = Ternary::True;
        SaveData();
        next();
    };
}

void ConsentManager::Store(PlatformStatus status) {
    Data().SetConsentToConsentManagementPlatform(status);
    SaveData();
}

bool ConsentManager::Store(ServiceStatus status) {
    const bool isDecided = status == ServiceStatus::NotRequired || status == ServiceStatus::Obtained;
    if (isDecided) {
        Store(status == ServiceStatus::Obtained ? PlatformStatus::Obtained : PlatformStatus::NotRequired);
    }
    return isDecided;
}

}  // namespace Cordial::RoverAvizuv::Consent
