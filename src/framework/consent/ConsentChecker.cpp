/*
 * Stores each ad network's consent and sensitivity as integers in the preferences, and decides
 * from them whether the player still has something to settle. The AppLovin checker also starts the
 * mediation service and passes consent on to it, while the ironSource one only remembers. A key
 * that was never saved reads as Unknown or Undefined.
 */
#include "framework/consent/ConsentChecker.h"

#include "engine/assets/Preferences.h"
#include "framework/ads/AdManager.h"
#include "platform/Host.h"
#include "platform/services/AdMediationService.h"

namespace Cordial::RoverAvizuv::Consent {

namespace {

using Platform::AdMediationService;

AdMediationService& Mediation() {
    return Runtime::Host().Service<AdMediationService>();
}

template <class Enum>
void Save(std::string_view key, Enum value) {
    Preferences::Current().SetInt(key, static_cast<int>(value));
    Preferences::Current().Save();
}

template <class Enum>
Enum Load(std::string_view key, Enum defaultValue) {
    return static_cast<Enum>(Preferences::Current().GetInt(key, static_cast<int>(defaultValue)));
}

}  // namespace

// An undefined sensitivity counts as unsettled, whatever the consent. A checker that keeps the
// base's False, such as the ironSource one, never shows the indicator.
bool ConsentChecker::ShouldShowIndicator() const {
    if (GetSensitivity() == Ternary::True) {
        return GetConsent() == Status::Denied || GetConsent() == Status::Unknown;
    }
    return GetSensitivity() == Ternary::Undefined;
}

void ApplovinConsentChecker::Init(TimeSpan /*timeout*/, Action<Status> inited) {
    Ads::AdManager::Instance().InitAdMediation([this, inited = std::move(inited)](bool) {
        using DialogState = AdMediationService::ConsentDialogState;
        const DialogState state = Mediation().CurrentConfiguration().consentDialogState;
        // An unknown state is not saved, so a sensitivity learned in an earlier run survives.
        if (state != DialogState::Unknown) {
            Save(KeyForSensitivity, TernaryExtensions::From(state == DialogState::Applies));
        }
        // There the system's own tracking prompt has asked already.
        if (Runtime::Host().device.system == Platform::OperatingSystem::Ios) {
            SetConsentedAll();
            inited(Status::Consented);
        } else {
            // Only where the dialog applies does the stored consent count; every other state
            // answers Insensitive.
            inited(state == DialogState::Applies ? GetConsent() : Status::Insensitive);
        }
    });
}

void ApplovinConsentChecker::SetConsentedAll() {
    Mediation().SetHasUserConsent(true);
    Mediation().SetDoNotSell(false);
    Save(KeyForConsent, Status::Consented);
}

// With both keys gone, the getters fall back to Unknown and Undefined, which makes
// ShouldShowIndicator true again.
void ApplovinConsentChecker::Reset() {
    Preferences::Current().DeleteKey(KeyForConsent);
    Preferences::Current().DeleteKey(KeyForSensitivity);
}

Ternary ApplovinConsentChecker::GetSensitivity() const {
    return Load(KeyForSensitivity, Ternary::Undefined);
}

ConsentChecker::Status ApplovinConsentChecker::GetConsent() const {
    return Load(KeyForConsent, Status::Unknown);
}

void IronsourceConsentChecker::SetConsentedAll() {
    Save(KeyForConsent, Status::Consented);
}

void IronsourceConsentChecker::Reset() {
    Preferences::Current().DeleteKey(KeyForConsent);
}

ConsentChecker::Status IronsourceConsentChecker::GetConsent() const {
    return Load(KeyForConsent, Status::Unknown);
}

}  // namespace Cordial::RoverAvizuv::Consent
