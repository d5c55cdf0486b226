#pragma once

#include "engine/scene/Runtime.h"
#include "framework/values/Ternary.h"
#include "platform/Clock.h"

namespace Cordial::RoverAvizuv::Consent {

/// What one ad network knows about the player's consent. This base stands for a network that needs none.
class ConsentChecker {
public:
    enum class Status { Insensitive, Consented, Denied, Unknown, Failed };

    virtual ~ConsentChecker() = default;

    virtual void Init(TimeSpan /*timeout*/, Action<Status> inited) { inited(GetConsent()); }
    virtual void SetConsentedAll() {}
    virtual void Reset() {}
    virtual Ternary GetSensitivity() const { return Ternary::False; }
    virtual Status GetConsent() const { return Status::Insensitive; }

    bool ShouldShowIndicator() const;
    bool IsDecided() const { return !ShouldShowIndicator(); }
};

/// Passes the consent on to the mediation service, and remembers that it did.
class ApplovinConsentChecker final : public ConsentChecker {
public:
    static constexpr std::string_view KeyForConsent = "ApplovinConsent";
    static constexpr std::string_view KeyForSensitivity = "ApplovinSensitivity";

    static ApplovinConsentChecker& Instance() { return Runtime::Get<ApplovinConsentChecker>(); }

    /// Starts the mediation service, and answers once that has.
    void Init(TimeSpan timeout, Action<Status> inited) override;
    void SetConsentedAll() override;
    void Reset() override;
    Ternary GetSensitivity() const override;
    Status GetConsent() const override;
};

/// A network that keeps no consent of its own.
class MopubConsentChecker final : public ConsentChecker {
public:
    static constexpr std::string_view KeyForConsent = "MopubConsent";
    static constexpr std::string_view KeyForSensitivity = "MopubSensitivity";

    static MopubConsentChecker& Instance() { return Runtime::Get<MopubConsentChecker>(); }
};

/// A network whose consent is only remembered.
class IronsourceConsentChecker final : public ConsentChecker {
public:
    static constexpr std::string_view KeyForConsent = "IronsourceConsent";

    static IronsourceConsentChecker& Instance() { return Runtime::Get<IronsourceConsentChecker>(); }

    /// Never answers.
    void Init(TimeSpan /*timeout*/, Action<Status> /*inited*/) override {}
    void SetConsentedAll() override;
    void Reset() override;
    Status GetConsent() const override;
};

}  // namespace Cordial::RoverAvizuv::Consent
