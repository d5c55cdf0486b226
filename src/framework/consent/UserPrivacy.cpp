/*
 * Reads consent values from the consent service's shared storage and turns them into text or
 * Ternary answers. IsConsentedWithACString combines two of them: the GDPR flag decides whether the
 * additional-consent text is looked at.
 */
#include "framework/consent/UserPrivacy.h"

#include "platform/Host.h"
#include "platform/Strings.h"

namespace Cordial::RoverAvizuv::Consent::UserPrivacy {

namespace {

Json Shared(std::string_view key) {
    return Runtime::Host().Service<Platform::ConsentService>().SharedValue(key);
}

// A missing value or one of another type reads as empty text.
std::string SharedText(std::string_view key) {
    const Json value = Shared(key);
    return value.IsString() ? value.AsString() : "";
}

}  // namespace

std::string TCString() {
    return SharedText("IABTCF_TCString");
}

std::string ACString() {
    return SharedText("IABTCF_AddtlConsent");
}

// Only the numbers 1 and 0 are answers; anything else is Undefined.
Ternary GdprApplies() {
    const Json value = Shared("IABTCF_gdprApplies");
    return value == 1 || value == 0 ? TernaryExtensions::From(value == 1) : Ternary::Undefined;
}

std::vector<Ternary> IsConsentedWithACString(std::span<const Ads::AdNetwork> networks) {
    constexpr size_t PrefixLength = 2;  // The version and a '~'.
    std::vector<Ternary> answers(networks.size(), Ternary::Undefined);
    const std::string text = ACString();
    if (GdprApplies() != Ternary::True || text.size() < PrefixLength) {
        return answers;
    }
    // After the next '~' come the networks that were only shown to the player.
    const auto consented = Strings::Split(Strings::Split(text.substr(PrefixLength), '~').front(), '.');
    // From "1~89.1301~2878" the list holds 89 and 1301, so Facebook and AppLovin get True and
    // ironSource False. Whole ids are compared, so 890 would not pass for 89.
    for (size_t i = 0; i < networks.size(); ++i) {
        const auto* known = std::ranges::find(ACStringIDs, networks[i], &std::pair<Ads::AdNetwork, int>::first);
        if (known != ACStringIDs.end()) {
            answers[i] = TernaryExtensions::From(std::ranges::count(consented, std::to_string(known->second)) > 0);
        }
    }
    return answers;
}

}  // namespace Cordial::RoverAvizuv::Consent::UserPrivacy
