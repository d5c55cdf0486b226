#pragma once

#include "platform/Clock.h"
#include "platform/Files.h"

#include <functional>
#include <map>
#include <memory>

namespace Cordial::Platform {

class Host;

/// A remote value is a text; a reading of it is empty when the text is not of that kind.
struct RemoteValue {
    std::string StringValue;

    std::optional<bool> BooleanValue() const;
    /// A fraction is cut off.
    std::optional<std::int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
};

/// The server that tunes the game. Fetched values are not served until they are activated.
class RemoteConfigService {
public:
    enum class Outcome { Completed, Canceled, Faulted };
    /// Always called, on the main thread, on a later tick.
    using Done = std::function<void(Outcome)>;
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfigService() = default;

    static std::shared_ptr<RemoteConfigService> CreateDefault(Host& host);

    virtual void FetchAsync(TimeSpan cacheExpiration, Done done) = 0;
    virtual void ActivateAsync(Done done) = 0;
    virtual void SetDefaultsAsync(Values values) = 0;
    /// The activated value, else the default, else nothing.
    virtual std::optional<RemoteValue> GetValue(std::string_view key) const = 0;
};

/// Stands in for the server with a JSON file, which every fetch reads anew. Activated values last until the next run.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    static constexpr std::string_view AssetName = "RemoteConfig.json";
    static constexpr std::string_view ActivatedName = "ActivatedRemoteConfig.json";

    /// Without a file, it serves the one among the assets.
    explicit LocalRemoteConfig(Host& host, const Path& file = {});

    void FetchAsync(TimeSpan cacheExpiration, Done done) override;
    void ActivateAsync(Done done) override;
    void SetDefaultsAsync(Values values) override { defaults = std::move(values); }
    std::optional<RemoteValue> GetValue(std::string_view key) const override;

    // For a test to make it late, or make it fail.
    double delaySeconds = 0;
    Outcome fetchOutcome = Outcome::Completed;
    Outcome activationOutcome = Outcome::Completed;

    std::vector<TimeSpan> fetchRequests;  ///< The cache expiration of each.

private:
    Outcome ReadServedFile();
    void KeepActivated() const;

    Host& host;
    Path file;
    std::optional<Values> fetched;
    Values activated;
    Values defaults;
};

}  // namespace Cordial::Platform
