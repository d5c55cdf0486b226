/*
 * Fetches remote values through the platform service, activates them, and serves them by key or
 * through bindings to component members. A call to Fetch queues its callback, waits for consent
 * and analytics, and finishes in EndFetch, which sets the state and answers everyone in the queue.
 * Fetching alone changes no bound member: ActivateFetched does that, once the service has
 * answered. Scene registration collects the bindings and hands their defaults to the service.
 */
#include "framework/config/RemoteConfigManager.h"

#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/config/RemoteConfigBinding.h"
#include "framework/consent/ConsentManager.h"
#include "framework/consent/SensitiveResion.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "platform/Host.h"
#include "platform/Strings.h"

namespace Cordial::RoverAvizuv::RemoteConfig {
namespace {

using Platform::RemoteConfigService;
using Outcome = RemoteConfigService::Outcome;

RemoteConfigService& Service() {
    return Runtime::Host().Service<RemoteConfigService>();
}

// The state only decides whether a warning is logged; the lookup goes ahead in any state. A
// missing key gives nullopt, after ContainsKey has logged it.
std::optional<Platform::RemoteValue> Find(const RemoteConfigManager& manager, std::string_view key) {
    if (manager.GetState() != RemoteConfigManager::State::Fetched) {
        Log::Warning("RemoteConfigManager: Not fetched yet: {}", EnumName(manager.GetState()));
    }
    return manager.ContainsKey(key) ? Service().GetValue(key) : std::nullopt;
}

// Shared by the typed getters, which pass the RemoteValue method that does the reading. A missing
// key and an unreadable value both end in the default, but only the second is logged here, as Find
// covers the first.
template <class T>
T Convert(const RemoteConfigManager& manager, std::string_view key,
          std::optional<T> (Platform::RemoteValue::*reading)() const, T defaultValue) {
    const auto value = Find(manager, key);
    const auto converted = value ? (*value.*reading)() : std::nullopt;
    if (value && !converted) {
        Log::Warning("RemoteConfigManager: the value of {} is no {}.", key, TypeName<T>());
    }
    return converted.value_or(defaultValue);
}

}  // namespace

// Bindings are stored by remote key and member descriptions by class. The defaults are text and
// add up over all the scenes registered so far.
struct RemoteConfigManager::Bindings {
    RemoteConfigService::Values defaults;
    std::map<std::string, std::unique_ptr<RemoteConfigBinding>> remoteConfigBindings;
    std::map<std::type_index, RemoteConfigMemberInfoPackage> remoteConfigMemberInfoPerType;

    void Bind(Component& component, const RemoteConfigurableAttribute& configurable) {
        // The key is the component's dynamic type, so a second component of the same class reuses
        // the description made for the first.
        const auto [package, isNew] = remoteConfigMemberInfoPerType.try_emplace(typeid(component));
        if (isNew) {
            configurable.DescribeRemoteValues(package->second);
        }
        for (const RemoteConfigMember& member : package->second.members) {
            const std::string key = member.attribute.Key.value_or(member.name);
            // One key holds one binding: if two components use the same key, the later one
            // replaces the earlier, which then gets no more updates.
            remoteConfigBindings[key] = RemoteConfigBindingFactory::Create(key, component, member);
        }
    }
};

RemoteConfigManager::RemoteConfigManager() : bindings(std::make_unique<Bindings>()) {}

// Defined here, where Bindings is a complete type, as the unique_ptr needs that to delete it.
RemoteConfigManager::~RemoteConfigManager() = default;

void RemoteConfigManager::Describe(Fields& fields) {
    fields.Add("cacheExpiration", cacheExpiration)
        .Add("timeout", timeout)
        .Add("isABTesting", isABTesting)
        .Add("usesInGoogleSensitiveRegion", usesInGoogleSensitiveRegion);
}

void RemoteConfigManager::Init() {
    if (BeginInit()) {
        // Values that were fetched but not yet activated in this run get their activation
        // requested at quit.
        ApplicationStatusDetector::Instance().onQuit.AddListener(*this, [this] { ActivateFetched(); });
        if (Runtime::Host().device.isDebugBuild) {
            Analytics::FirebaseAnalytics::Instance().GetToken(nullptr, false);
        }
    }
}

TimeSpan RemoteConfigManager::GetCacheExpiration() const {
    return Runtime::Host().device.isDebugBuild ? TimeSpan::zero() : cacheExpiration.ToTimeSpan();
}

// Callers that join a running fetch are bound by the expiration and patience of the call that
// started it. After a failure the next call tries again.
void RemoteConfigManager::Fetch(TimeSpan expiration, Action<Error> fetched, TimeSpan patience) {
    // Queued before the state is looked at, because every branch below answers through EndFetch,
    // which empties this list.
    if (fetched) {
        fetchedActions.push_back(std::move(fetched));
    }
    if (!usesInGoogleSensitiveRegion && SensitiveResion::IsSensitiveToGoogle()) {
        EndFetch(Error::Faulted);
    } else if (state == State::Fetched) {
        EndFetch(Error::None);
    } else if (state != State::Fetching) {
        // Set before the waiting begins, so that calls made in the meantime join this fetch and do
        // not start another.
        state = State::Fetching;
        // The time-out begins only once consent is settled, however long the player reads the dialog.
        const auto isSettled = [] { return !Consent::ConsentManager::Instance().IsActivating(); };
        DoAfterFlagActivated(ApplicationStatusDetector::Instance(), isSettled, [this, expiration, patience] {
            Analytics::FirebaseAnalytics::Instance().DoAfterActivated(
                [this, expiration](bool isActive) { isActive ? RequestFetch(expiration) : EndFetch(Error::Faulted); },
                static_cast<float>(ToSeconds(patience)));
        });
    }
}

void RemoteConfigManager::FetchAsync(Action<Error> fetched) {
    FetchAsync(GetCacheExpiration(), std::move(fetched));
}

void RemoteConfigManager::FetchAsync(TimeSpan expiration, Action<Error> fetched) {
    FetchAsync(expiration, timeout.ToTimeSpan(), std::move(fetched));
}

void RemoteConfigManager::FetchAsync(TimeSpan expiration, TimeSpan patience, Action<Error> fetched) {
    Fetch(expiration, std::move(fetched), patience);
}

void RemoteConfigManager::FetchAsyncAndActivateFetched(Action<bool> activated) {
    FetchAsyncAndActivateFetched(GetCacheExpiration(), std::move(activated));
}

void RemoteConfigManager::FetchAsyncAndActivateFetched(TimeSpan expiration, Action<bool> activated) {
    FetchAsyncAndActivateFetched(expiration, timeout.ToTimeSpan(), std::move(activated));
}

// The shorter overloads end up here, having filled in the cache expiration and the time-out from
// the settings. The callback gets true only if both the fetch and the activation succeed.
void RemoteConfigManager::FetchAsyncAndActivateFetched(TimeSpan expiration, TimeSpan patience, Action<bool> activated) {
    FetchAsync(expiration, patience, [this, activated = std::move(activated)](Error error) {
        if (error == Error::None) {
            ActivateFetched(activated);
        } else if (activated) {
            activated(false);
        }
    });
}

void RemoteConfigManager::FetchAsyncAndActivateForABTest(bool forced) {
    if (forced || isABTesting) {
        FetchAsyncAndActivateFetched(nullptr);
    }
}

// Without a finished fetch this logs a warning and still asks the service to activate.
void RemoteConfigManager::ActivateFetched(Action<bool> activated) {
    if (state != State::Fetched) {
        Log::Warning("RemoteConfigManager.ActivateFetched: Not fetched yet.");
    }
    Service().ActivateAsync([this, activated = std::move(activated)](Outcome outcome) {
        // Every binding is read again whatever the outcome; a key without a usable value writes
        // its default into the member. This comes before the callback, which therefore sees
        // updated members.
        for (const auto& [key, binding] : bindings->remoteConfigBindings) {
            Guarded(this, [&] { binding->UpdateValue(); });
        }
        if (activated) {
            activated(outcome == Outcome::Completed);
        }
    });
}

// After a finished fetch the answer comes at once. In the Idle state it waits until some other
// call fetches, and a success is then activated first, so that the activation decides the answer.
// Whatever went wrong, onFailure receives Faulted.
void RemoteConfigManager::AddFetchedForABTestEventListener(Action<> onSuccess, Action<Error> onFailure) {
    if (!onSuccess || !onFailure) {
        Log::Error("Actions must not be null.");
        return;
    }
    const auto answer = [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool isUsable) {
        isUsable ? onSuccess() : onFailure(Error::Faulted);
    };
    if (state == State::Fetched || state == State::Failed) {
        answer(state == State::Fetched);
    } else {
        fetchedActions.emplace_back(
            [this, answer](Error error) { error == Error::None ? ActivateFetched(answer) : answer(false); });
    }
}

bool RemoteConfigManager::ContainsKey(std::string_view key) const {
    const bool isKnown = Service().GetValue(key).has_value();
    if (!isKnown) {
        Log::Warning("FirebaseRemoteConfig does not contains key: {}", key);
    }
    return isKnown;
}

bool RemoteConfigManager::GetBool(std::string_view key, bool defaultValue) const {
    return Convert(*this, key, &Platform::RemoteValue::BooleanValue, defaultValue);
}

int RemoteConfigManager::GetInt(std::string_view key, int defaultValue) const {
    // Narrows after the lookup, so 4294967297 comes out as 1.
    return static_cast<int>(GetLong(key, defaultValue));
}

std::int64_t RemoteConfigManager::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return Convert(*this, key, &Platform::RemoteValue::LongValue, defaultValue);
}

float RemoteConfigManager::GetFloat(std::string_view key, float defaultValue) const {
    return static_cast<float>(GetDouble(key, defaultValue));
}

double RemoteConfigManager::GetDouble(std::string_view key, double defaultValue) const {
    return Convert(*this, key, &Platform::RemoteValue::DoubleValue, defaultValue);
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto value = Find(*this, key);
    return value ? value->StringValue : std::string(defaultValue);
}

// Raises the first letter of each piece and leaves the others alone: "gold_pack" becomes
// "GoldPack". Empty pieces vanish, so doubled or leading underscores do no harm.
std::string RemoteConfigManager::ConvertSnakeToCamel(std::string_view text) {
    std::string camel;
    for (std::string& piece : Strings::Split(text, '_')) {
        if (!piece.empty()) {
            piece.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(piece.front())));
            camel += piece;
        }
    }
    return camel;
}

void RemoteConfigManager::RegisterRemoteConfigValuesInScene(const Scene& scene) {
    // Only components on the root objects are looked at, not those on their children. Both lists
    // are copied, since making a binding calls a member's setter, which may run code that alters
    // them.
    for (const SceneObject* root : std::vector(scene.Roots())) {
        for (Component* component : std::vector(root->Components())) {
            if (const auto* configurable = dynamic_cast<const RemoteConfigurableAttribute*>(component)) {
                bindings->Bind(*component, *configurable);
            }
        }
    }
    // Must follow the loops, as it sends the defaults of the bindings they made.
    SetDefaults();
}

void RemoteConfigManager::RegisterRemoteConfigValuesInCurrentScene() {
    RegisterRemoteConfigValuesInScene(Scene::Current());
}

// Each binding adds its default once, but the service is given the whole accumulated set every
// time.
void RemoteConfigManager::SetDefaults() {
    for (const auto& [key, binding] : bindings->remoteConfigBindings) {
        binding->RegisterSelfWith(bindings->defaults);
    }
    Service().SetDefaultsAsync(bindings->defaults);
}

std::optional<int> RemoteConfigManager::ParseEnum(std::string_view text, EnumSignatures signatures,
                                                  const std::type_info& type) {
    // The text as given comes first, which finds enumerators spelled with underscores; the second
    // form lets "gold_pack" match GoldPack, both lowered to "goldpack".
    for (const std::string& spelling : {std::string(text), ConvertSnakeToCamel(text)}) {
        const std::string word = Strings::ToLower(Strings::Trim(spelling));
        // Tries the values from -1 up to, but not including, NamedEnumLimit. A number is accepted
        // only if an enumerator with that value has a name.
        for (int value = -1; value < NamedEnumLimit; ++value) {
            const std::string_view name = EnumName(signatures, value);
            if (!name.empty() && (word == Strings::ToLower(name) || Strings::Parse<int>(word) == value)) {
                return value;
            }
        }
    }
    Log::Warning("Cannot convert: \"{}\" to {}.", text, TypeName(type));
    return std::nullopt;
}

bool RemoteConfigManager::ReadText(std::string_view key, const Action<const std::string&>& read) const {
    const std::string text = GetString(key);
    if (text.empty()) {
        return false;
    }
    try {
        read(text);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("RemoteConfigManager: cannot use the value of {}: {}", key, error.what());
        return false;
    }
}

void RemoteConfigManager::RequestFetch(TimeSpan expiration) {
    Service().FetchAsync(expiration, [this](Outcome outcome) {
        switch (outcome) {
        case Outcome::Completed: return EndFetch(Error::None);
        case Outcome::Canceled: return EndFetch(Error::Canceled);
        case Outcome::Faulted: return EndFetch(Error::Faulted);
        }
    });
}

void RemoteConfigManager::EndFetch(Error error) {
    // The state changes before the callbacks run, because they may activate or read the values
    // straight away.
    state = error == Error::None ? State::Fetched : State::Failed;
    // The list is emptied before the loop, so a callback can call Fetch again without altering the
    // list being walked or being answered twice.
    for (const Action<Error>& fetched : std::exchange(fetchedActions, {})) {
        Guarded(this, [&] { fetched(error); });
    }
}

}  // namespace Cordial::RoverAvizuv::RemoteConfig
