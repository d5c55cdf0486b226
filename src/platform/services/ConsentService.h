#pragma once

#include "platform/Json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Cordial::Platform {

class Host;

/// The consent-management service, which knows whether this user must be shown its form.
class ConsentService {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    /// Gets an error, or nothing; it may be called on any thread.
    using Callback = std::function<void(std::optional<std::string> error)>;

    static std::shared_ptr<ConsentService> CreateDefault(Host& host);

    virtual ~ConsentService() = default;
    virtual void Refresh(bool isUnderAgeOfConsent, Callback done) = 0;
    virtual Status CurrentStatus() const = 0;
    virtual void ShowFormIfRequired(Callback dismissed) = 0;
    virtual void Reset() = 0;
    /// What the service has left in the app's shared preferences under a key; null when nothing.
    virtual Json SharedValue(std::string_view key) const = 0;
};

/// Says that no form is required, unless a test says otherwise.
class LocalConsentService : public ConsentService {
public:
    explicit LocalConsentService(Host& host) : host(host) {}

    void Refresh(bool isUnderAgeOfConsent, Callback done) override;
    Status CurrentStatus() const override { return status; }
    void ShowFormIfRequired(Callback dismissed) override;
    void Reset() override { status = Status::Unknown; }
    Json SharedValue(std::string_view key) const override { return sharedValues[key]; }

    Status refreshedStatus = Status::NotRequired;
    std::optional<std::string> error;
    double delaySeconds = 0;
    int formsShown = 0;
    Json sharedValues;

private:
    void Answer(Status reached, Callback callback);

    Host& host;
    Status status = Status::Unknown;
};

}  // namespace Cordial::Platform
