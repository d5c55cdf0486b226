/*
 * Takes values through stages: a fetch reads the served file into fetched, an activation copies
 * that to activated and saves it for the next run, and GetValue looks in activated before
 * defaults. Values stay texts throughout, and RemoteValue parses them at each reading.
 */
#include "platform/services/RemoteConfigService.h"

#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Strings.h"

#include <cmath>

namespace Cordial::Platform {
namespace {

// 2^63, one more than the largest int64. That largest value has no exact double, so the test is
// strictly below this limit.
constexpr double LongLimit = 0x1p63;

// Empty when the file can't be found; exceptions pass to the callers, which both catch
// runtime_error.
std::optional<RemoteConfigService::Values> ReadValues(const Path& file) {
    // Not through the host's files: this is the server's disk.
    const auto text = Files().Read(file);
    if (!text) {
        return std::nullopt;
    }
    const Json json = Json::Parse(*text);
    RemoteConfigService::Values values;
    for (const auto& [key, value] : json.AsObject()) {
        // A null is left out, so the key's default can still show through.
        if (!value.IsNull()) {
            // A string loses its quotes, while any other value keeps its JSON text, such as true.
            values[key] = value.IsString() ? value.AsString() : value.Dump();
        }
    }
    return values;
}

}  // namespace

std::optional<bool> RemoteValue::BooleanValue() const {
    if (StringValue == "1" || StringValue == "0") {
        return StringValue == "1";
    }
    return Strings::Parse<bool>(StringValue);
}

std::optional<std::int64_t> RemoteValue::LongValue() const {
    // Whole numbers are tried first because a double would lose digits beyond 2^53.
    if (const auto whole = Strings::Parse<std::int64_t>(StringValue)) {
        return whole;
    }
    const auto number = DoubleValue();
    // The limit is checked before the cast, which is undefined for a number out of range. The cast
    // cuts toward zero: "-2.7" gives -2.
    return number && std::abs(*number) < LongLimit ? std::optional(static_cast<std::int64_t>(*number)) : std::nullopt;
}

std::optional<double> RemoteValue::DoubleValue() const {
    const auto number = Strings::Parse<double>(StringValue);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::shared_ptr<RemoteConfigService> RemoteConfigService::CreateDefault(Host& host) {
    return std::make_shared<LocalRemoteConfig>(host);
}

LocalRemoteConfig::LocalRemoteConfig(Host& host, const Path& file)
    : host(host), file(file.empty() ? host.assetFolder / AssetName : file) {
    try {
        // With no saved file, as on a first run, only the defaults are served.
        activated = ReadValues(host.dataFolder / ActivatedName).value_or(Values());
    } catch (const std::runtime_error& error) {
        Log::Warning("Remote configuration: the last run's values are unreadable: {}", error.what());
    }
}

void LocalRemoteConfig::FetchAsync(TimeSpan cacheExpiration, Done done) {
    fetchRequests.push_back(cacheExpiration);
    // fetchOutcome is read when the task runs, so a change during the delay counts; an
    // activation's outcome is fixed at the call.
    host.mainQueue.Post(
        [this, done = std::move(done)] { done(fetchOutcome == Outcome::Completed ? ReadServedFile() : fetchOutcome); },
        delaySeconds);
}

void LocalRemoteConfig::ActivateAsync(Done done) {
    // At once, because an activation on quitting gets no later tick.
    if (activationOutcome == Outcome::Completed && fetched && *fetched != activated) {
        activated = *fetched;
        KeepActivated();
    }
    host.mainQueue.Post([done = std::move(done), outcome = activationOutcome] { done(outcome); }, delaySeconds);
}

std::optional<RemoteValue> LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&activated, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            return RemoteValue{found->second};
        }
    }
    return std::nullopt;
}

RemoteConfigService::Outcome LocalRemoteConfig::ReadServedFile() {
    std::string reason = "there is no such file";
    try {
        if (auto values = ReadValues(file)) {
            // Replaced only after a full read, so a failed fetch leaves the earlier one ready to
            // activate.
            fetched = std::move(values);
            return Outcome::Completed;
        }
    } catch (const std::runtime_error& error) {
        reason = error.what();
    }
    Log::Warning("Remote configuration: cannot fetch {}: {}", file.string(), reason);
    return Outcome::Faulted;
}

// A failed write is only logged: the new values still serve this run.
void LocalRemoteConfig::KeepActivated() const {
    try {
        host.files->Replace(host.dataFolder / ActivatedName,
                            Json(Json::Object(activated.begin(), activated.end())).Dump(1));
    } catch (const FileError& error) {
        Log::Warning("Remote configuration: {}", error.what());
    }
}

}  // namespace Cordial::Platform
