/*
 * Runs the start-up consent steps as one routine and keeps the answers in a single record.
 * Activate starts Activating, which takes either the ad mediation's flow or the consent service's
 * form and then our dialog, asks about notifications and ends in Finished. The steps share the
 * record behind Data(), read from encrypted preferences on first use and written back whole by
 * SaveData. Reply turns callback-style calls into awaits. AskAgain lets the player redo a decision
 * later.
 */
#include "framework/consent/ConsentManager.h"

#include "engine/assets/Fields.h"
#include "framework/ads/AdManager.h"
#include "framework/consent/ConsentChecker.h"
#include "framework/consent/SensitiveResion.h"
#include "framework/consent/UserPrivacy.h"
#include "framework/core/ApplicationStatusDetector.h"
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
    // The queue is fetched here, so that a callback arriving on another thread need not touch the
    // runtime; the status is read once back on the main thread.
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

Reply<ConsentService::Status> Refreshed() {
    return Reply<ConsentService::Status>([](auto answered) { Service().Refresh(false, OnMainThread(answered)); });
}

Reply<ConsentService::Status> FormDismissed() {
    return Reply<ConsentService::Status>([](auto answered) { Service().ShowFormIfRequired(OnMainThread(answered)); });
}

/// A dialog of ours, which holds the flow until it is accepted.
Reply<> Accepted(void (UI::TopDialogsManager::*show)(Action<>)) {
    return Reply<>([show](auto accepted) { (Dialogs().*show)(accepted); });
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
    // Storing Obtained twice keeps the first date; going from NotRequired to Obtained stamps a new
    // one.
    const bool isChange = std::exchange(ConsentToConsentManagementPlatform, status) != status;
    if (status == PlatformStatus::Undefined) {
        DateOfConsentToConsentManagementPlatformString.clear();
    } else if (isChange) {
        SetDateOfConsentToConsentManagementPlatform(Runtime::Host().clock->Now());
    }
}

DateTime ConsentManager::ConsentData::GetDateOfConsentToConsentManagementPlatform() const {
    // Empty or unreadable text counts as 0, and a value outside the range falls back to
    // MinDateTime: "10000000" is one second past it, "-5" is MinDateTime itself.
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
    // Data() loads the stored record if none is cached, so an early save writes the old answers
    // back and not blanks.
    IOUtility::PlayerPrefs::SaveEncryptedObject(ConsentKey, Data());
}

void ConsentManager::Reset() {
    ResetConsentData();
    LoadData();
}

// The cached record must go with the stored one, or the next SaveData would write the old answers
// back. `state` is untouched, so a flow that has started is not run again after a reset.
void ConsentManager::ResetConsentData() {
    IOUtility::PlayerPrefs::DeleteEncryptedKey(ConsentKey);
    MopubConsentChecker::Instance().Reset();
    ApplovinConsentChecker::Instance().Reset();
    IronsourceConsentChecker::Instance().Reset();
    data.reset();
}

// The reference points into `data` and dies when ResetConsentData empties it, so the steps call
// Data() afresh after a wait.
ConsentManager::ConsentData& ConsentManager::Data() {
    if (!data) {
        data = StoredData();
    }
    return *data;
}

void ConsentManager::Activate(Action<> onDone) {
    if (state != ActiveState::Idle) {
        // The onDone of a later call is dropped and never called.
        return;
    }
    // Both are set before the routine starts, since Finished takes `done` and moves `state` on.
    done = std::move(onDone);
    state = ActiveState::Activating;
    ApplicationStatusDetector::Instance().StartRoutine(Activating());
}

Routine ConsentManager::Activating() {
    if (UsesMediationFlow()) {
        co_await RunMediationFlow();
    } else {
        // Without a stored date an Undefined status counts as stale, so a first run shows the
        // indicator, which Finished hides at the latest.
        if (IsPlatformStatusStale()) {
            Dialogs().ShowIndicator();
        }
        // Goes first because accepting the notice before the form records the consent to us, which
        // leaves CheckBrindleConsent nothing to ask.
        co_await CheckConsentManagementPlatformStatus(true);
        co_await CheckBrindleConsent();
    }
    co_await Reply<>(RequestNotificationIfNeeded);
    Finished();
}

Routine ConsentManager::RunMediationFlow() {
    if (!HasConsented()) {
        Dialogs().ShowIndicator();
    }
    const bool success =
        co_await Reply<bool>([](auto started) { Ads::AdManager::Instance().InitAdMediation(started); });
    // A dummy or a fallback starts well without having asked anybody.
    if (success && Ads::AdManager::Instance().HasRealMediation()) {
        // Not saved here, because RecordConsent writes the whole record.
        Data().SetConsentToConsentManagementPlatform(Ads::AdManager::Instance().ConsentManagementPlatformStatus());
        RecordConsent();
    } else if (!HasConsented()) {
        // Only a player who has not consented before is asked; the stored platform status stays as
        // it was.
        co_await Accepted(&UI::TopDialogsManager::ShowConsentDialog);
        RecordConsent();
    }
}

bool ConsentManager::IsPlatformStatusStale() {
    namespace chrono = std::chrono;
    const DateTime stored = Data().GetDateOfConsentToConsentManagementPlatform();
    // Adding months can give a day that does not exist: 31 January plus 13 months is 31 February,
    // which becomes the last day of that February. The time of day is then added back.
    const auto day = chrono::year_month_day(chrono::floor<chrono::days>(stored)) + PlatformStatusLifetime;
    const DateTime expiry =
        chrono::local_days(day.ok() ? day : day.year() / day.month() / chrono::last) + (stored - StartOfDay(stored));
    // NotRequired does not age. Undefined has no date, so its expiry is 13 months after
    // MinDateTime and long past.
    return GetConsentToConsentManagementPlatform() != PlatformStatus::NotRequired &&
           Runtime::Host().clock->Now() > expiry;
}

Routine ConsentManager::CheckConsentManagementPlatformStatus(bool showPreDialog) {
    // Obtained and Unknown write nothing, so after a failed refresh the stored status stands.
    const ServiceStatus status = co_await Refreshed();
    if (status == ServiceStatus::Required) {
        if (showPreDialog) {
            co_await Accepted(&UI::TopDialogsManager::ShowPreCMPDialog);
            RecordConsent();
        }
        SaveFormAnswer(co_await FormDismissed());
    } else if (status == ServiceStatus::NotRequired) {
        // An obtained decision keeps the date on which it was first stored.
        SavePlatformStatus(PlatformStatus::NotRequired);
    }
}

Routine ConsentManager::CheckBrindleConsent() {
    // The region is looked up, and stored, only when shouldShowConsentDialog is off, because the
    // test stops at the first true.
    if (!HasConsented() && (shouldShowConsentDialog || IsSensitiveRegionForBrindle())) {
        co_await Accepted(&UI::TopDialogsManager::ShowConsentDialog);
        RecordConsent();
    }
}

bool ConsentManager::IsSensitiveRegionForBrindle() {
    // The CCPA switch in SensitiveResion has to be set before the first call, since a False found
    // while it is off is stored and kept until a reset.
    if (Data().IsSensitiveRegionForBrindle == Ternary::Undefined) {
        Data().IsSensitiveRegionForBrindle = TernaryExtensions::From(SensitiveResion::IsSensitiveToPrivacy());
        SaveData();
    }
    return Data().IsSensitiveRegionForBrindle == Ternary::True;
}

void ConsentManager::RequestNotificationIfNeeded(Action<> requested) {
    using Notification::NotificationManager;
    // Without a manager `requested` is called at once; otherwise the flow would wait here forever.
    NotificationManager::Exists() ? NotificationManager::Instance().RequestIfNeeded(std::move(requested)) : requested();
}

void ConsentManager::RequestNotificationAfterNextFrameIfNeeded(Action<> requested) {
    // Queued even on the main thread, so the request comes in the container's next Update and not
    // inside this call.
    MainThreadActionContainer::Instance().AddActionOnUpdate(
        [requested = std::move(requested)] { RequestNotificationIfNeeded(requested); });
}

void ConsentManager::Finished() {
    if (UsesApplovin() && HasConsented()) {
        ApplovinConsentChecker::Instance().SetConsentedAll();
    }
    Dialogs().HideAll();
    // Set before the callback, which may ask IsActivated; `done` is emptied before it is called,
    // so it runs once.
    state = ActiveState::Activated;
    if (const Action<> pending = std::exchange(done, nullptr)) {
        pending();
    }
}

void ConsentManager::UpdateConsentManagementPlatformStatus(Action<bool> updated) {
    if (CanUpdateConsentManagementPlatformStatus()) {
        ApplicationStatusDetector::Instance().StartRoutine(AskAgain(std::move(updated)));
    } else {
        updated(false);
    }
}

Routine ConsentManager::AskAgain(Action<bool> updated) {
    auto& texts = UI::LocalizationManager::Instance();
    Dialogs().ShowIndicator();
    // Button 0 confirms the reset.
    const int button = co_await Reply<int>([&texts](auto pressed) {
        UI::TopDialogsManager::ShowNative2ButtonsDialog(texts.Get("roveravizuv.consent.cmp.reset.title"), "",
                                                        texts.Get("roveravizuv.consent.cmp.reset.reset"),
                                                        texts.Get("roveravizuv.consent.cmp.reset.cancel"), pressed);
    });
    bool isUpdated = false;
    if (button != 0) {
        // The second button cancels.
    } else if (UsesMediationFlow()) {
        const auto [success, status] = co_await Reply<bool, PlatformStatus>(
            [](auto shown) { Ads::AdManager::Instance().UpdateConsentManagementPlatformStatus(shown); });
        if (success) {
            SavePlatformStatus(status);
        }
        isUpdated = success;
    } else {
        // The service's decision and the stored one are both cleared before asking. If the refresh
        // then fails, the status stays Undefined and `updated` gets false.
        Service().Reset();
        SavePlatformStatus(PlatformStatus::Undefined);
        const ServiceStatus status = co_await Refreshed();
        if (status == ServiceStatus::Required) {
            isUpdated = SaveFormAnswer(co_await FormDismissed());
        } else {
            isUpdated = SaveServiceDecision(status);
        }
    }
    Dialogs().HideAll();
    updated(isUpdated);
}

// Authorized goes straight on. A player who has consented gets the tracking dialog; anyone else
// gets the other one, whose callback records the consent before calling `checked`.
void ConsentManager::CheckAppTrackingTransparency(Action<> checked) {
    if (GetAppTrackingTransparencyStatus() == AppTrackingTransparencyStatus::Authorized) {
        checked();
    } else if (HasConsented()) {
        Dialogs().ShowATTDialog(std::move(checked));
    } else {
        Dialogs().ShowPreATTDialog([this, checked = std::move(checked)] {
            RecordConsent();
            checked();
        });
    }
}

ConsentManager::AppTrackingTransparencyStatus ConsentManager::GetAppTrackingTransparencyStatus() {
    return UserPrivacy::AppTrackingTransparencyStatus();
}

void ConsentManager::RecordConsent() {
    Data().ConsentToBrindle = Ternary::True;
    SaveData();
}

void ConsentManager::SavePlatformStatus(PlatformStatus status) {
    Data().SetConsentToConsentManagementPlatform(status);
    SaveData();
}

// Required and Unknown decide nothing and leave the stored status untouched.
bool ConsentManager::SaveServiceDecision(ServiceStatus status) {
    const bool isDecided = status == ServiceStatus::NotRequired || status == ServiceStatus::Obtained;
    if (isDecided) {
        SavePlatformStatus(status == ServiceStatus::Obtained ? PlatformStatus::Obtained : PlatformStatus::NotRequired);
    }
    return isDecided;
}

bool ConsentManager::SaveFormAnswer(ServiceStatus status) {
    SaveServiceDecision(status);
    // With Required nothing new is stored, and an earlier decision still counts; Unknown gives
    // false even with one stored. After AskAgain has stored Undefined, only a fresh NotRequired or
    // Obtained gives true.
    return status != ServiceStatus::Unknown && GetConsentToConsentManagementPlatform() != PlatformStatus::Undefined;
}

}  // namespace Cordial::RoverAvizuv::Consent
