#pragma once

#include "engine/routines/Routine.h"
#include "framework/consent/ConsentManagementPlatformStatus.h"
#include "framework/core/SettingsObject.h"
#include "framework/values/Ternary.h"
#include "platform/Clock.h"
#include "platform/services/ConsentService.h"

namespace Cordial::RoverAvizuv::Consent {

/// Runs the consent flow at start-up and keeps the player's answers. A dialog, once shown, holds the flow until it is
/// accepted.
class ConsentManager : public SettingsObject<ConsentManager> {
public:
    enum class AppTrackingTransparencyStatus { Undefined = -1, NotDetermined, Authorized, Denied, Restricted };
    using PlatformStatus = ConsentManagementPlatformStatus;

    /// The stored record.
    struct ConsentData {
        void Describe(Fields& fields);

        PlatformStatus GetConsentToConsentManagementPlatform() const { return ConsentToConsentManagementPlatform; }
        /// The date keeps the moment at which the status last changed.
        void SetConsentToConsentManagementPlatform(PlatformStatus status);
        DateTime GetDateOfConsentToConsentManagementPlatform() const;
        void SetDateOfConsentToConsentManagementPlatform(DateTime date);

        Ternary IsSensitiveRegionForBrindle = Ternary::Undefined;
        Ternary ConsentToBrindle = Ternary::Undefined;  ///< The consent to us; it is only ever set to True.
        PlatformStatus ConsentToConsentManagementPlatform = PlatformStatus::Undefined;
        std::string DateOfConsentToConsentManagementPlatformString;  ///< In steps of 100 ns since the year 1.
    };

    static constexpr std::string_view ConsentKey = "consent";

    void Describe(Fields& fields) override;
    void Init() override;
    void LoadData();
    void SaveData();
    void Reset();
    void ResetConsentData();

    /// Only the first call of a run counts.
    void Activate(Action<> onDone);
    bool IsActivated() const { return state == ActiveState::Activated; }
    bool IsActivating() const { return state == ActiveState::Activating; }
    Ternary GetConsentedToBrindle() { return Data().ConsentToBrindle; }
    PlatformStatus GetConsentToConsentManagementPlatform() { return Data().GetConsentToConsentManagementPlatform(); }

    // The steps of the flow.
    Routine CheckConsentManagementPlatformStatus(bool showPreDialog);
    Routine CheckBrindleConsent();
    /// The first answer is stored, and stands.
    bool IsSensitiveRegionForBrindle();
    static void RequestNotificationIfNeeded(Action<> requested);
    static void RequestNotificationAfterNextFrameIfNeeded(Action<> requested);
    void Finished();

    bool CanUpdateConsentManagementPlatformStatus() {
        return GetConsentToConsentManagementPlatform() == PlatformStatus::Obtained;
    }
    /// Offers to reset the consent service's decision, and asks again.
    void UpdateConsentManagementPlatformStatus(Action<bool> updated);

    void CheckAppTrackingTransparency(Action<> checked);
    static AppTrackingTransparencyStatus GetAppTrackingTransparencyStatus();

private:
    using ServiceStatus = Platform::ConsentService::Status;

    ConsentData& Data();
    bool HasConsented() { return GetConsentedToBrindle() == Ternary::True; }
    bool IsPlatformStatusStale();
    /// The flow from start to finish.
    Routine Activating();
    Routine RunMediationFlow();
    Routine AskAgain(Action<bool> updated);
    void RecordConsent();
    void SavePlatformStatus(PlatformStatus status);
    /// False when the service has decided nothing.
    bool SaveServiceDecision(ServiceStatus status);
    /// Whether the form has left a decision.
    bool SaveFormAnswer(ServiceStatus status);

    bool shouldShowConsentDialog = true;  ///< Otherwise only players in a privacy-sensitive region are asked.
    std::optional<ConsentData> data;
    ActiveState state = ActiveState::Idle;
    Action<> done;
};

}  // namespace Cordial::RoverAvizuv::Consent
