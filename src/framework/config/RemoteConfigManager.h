#pragma once

#include "engine/assets/Fields.h"
#include "framework/core/SettingsObject.h"
#include "framework/values/UnityTimeSpan.h"

namespace Cordial {
class Scene;
}

namespace Cordial::RoverAvizuv::RemoteConfig {

/// The base of a setting whose remote value is JSON; a derived class describes its fields.
struct RemoteConfigJson {
    std::string json;  ///< The text that it was read from.
    std::string ConfigKey;
};

/// Fetches the server's values once in a run, and serves them with the caller's defaults.
class RemoteConfigManager : public SettingsObject<RemoteConfigManager> {
public:
    enum class State { Idle, Fetching, Fetched, Failed };
    enum class Error { None, Timeout, Canceled, Faulted, SensitiveRegion };

    static constexpr UnityTimeSpan DefaultCacheExpiration = UnityTimeSpan::CreateFromTotalHours(12);
    static constexpr UnityTimeSpan DefaultTimeout = UnityTimeSpan::CreateFromTotalSeconds(30);

    RemoteConfigManager();
    ~RemoteConfigManager() override;

    void Describe(Fields& fields) override;
    void Init() override;

    State GetState() const { return state; }
    bool IsABTesting() const { return isABTesting; }
    /// Zero in a debug build.
    TimeSpan GetCacheExpiration() const;

    /// Joins a fetch that is running, answers at once after one that succeeded, and otherwise starts one.
    void Fetch(TimeSpan expiration, Action<Error> fetched, TimeSpan patience);
    void FetchAsync(Action<Error> fetched);
    void FetchAsync(TimeSpan expiration, Action<Error> fetched);
    void FetchAsync(TimeSpan expiration, TimeSpan patience, Action<Error> fetched);
    void FetchAsyncAndActivateFetched(Action<bool> activated);
    void FetchAsyncAndActivateFetched(TimeSpan expiration, Action<bool> activated);
    void FetchAsyncAndActivateFetched(TimeSpan expiration, TimeSpan patience, Action<bool> activated);
    void FetchAsyncAndActivateForABTest(bool forced);
    void ActivateFetched(Action<bool> activated = {});
    /// Says when this run's values are usable. It starts no fetch. The callbacks may outlive the caller's scene.
    void AddFetchedForABTestEventListener(Action<> onSuccess, Action<Error> onFailure);

    // A key that is missing, or whose value is of another kind, gives the default.
    bool ContainsKey(std::string_view key) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    /// The low 32 bits.
    int GetInt(std::string_view key, int defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    template <std::derived_from<RemoteConfigJson> T>
    T GetJson(std::string_view key, T defaultValue) const {
        T value{};
        const bool isRead = ReadText(key, [&](const std::string& text) {
            FromSavedJson(Json::Parse(text), value);
            value.json = text;
            value.ConfigKey = key;
        });
        return isRead ? value : defaultValue;
    }

    /// The asset that the value names, which can only be one inside the assets folder.
    template <class T>
    AssetRef<T> GetResource(std::string_view key, AssetRef<T> defaultValue) const {
        AssetRef<T> asset;
        ReadText(key, [&asset](const std::string& name) { asset = Assets::Find<T>(name); });
        return asset ? asset : defaultValue;
    }

    /// Reads an enumerator's name in any case, its snake-case form, or its number.
    template <class T>
    static bool TryParse(std::string_view text, T& result) {
        const auto value = ParseEnum(text, SignaturesOf<T>, typeid(T));
        result = value ? static_cast<T>(*value) : result;
        return value.has_value();
    }
    static std::string ConvertSnakeToCamel(std::string_view text);

    /// Binds the remote members of the components on the scene's roots; see RemoteConfigBinding.h.
    void RegisterRemoteConfigValuesInScene(const Scene& scene);
    void RegisterRemoteConfigValuesInCurrentScene();
    void SetDefaults();

private:
    struct Bindings;

    static std::optional<int> ParseEnum(std::string_view text, EnumSignatures signatures, const std::type_info& type);
    /// False when the value is missing or empty, or when `read` rejects it with a std::runtime_error.
    bool ReadText(std::string_view key, const Action<const std::string&>& read) const;
    void RequestFetch(TimeSpan expiration);
    void EndFetch(Error error);

    UnityTimeSpan cacheExpiration = DefaultCacheExpiration;
    UnityTimeSpan timeout = DefaultTimeout;  ///< Bounds the wait before a fetch may begin, not the fetch.
    bool isABTesting = false;
    bool usesInGoogleSensitiveRegion = false;
    State state = State::Idle;
    std::vector<Action<Error>> fetchedActions;
    std::unique_ptr<Bindings> bindings;
};

}  // namespace Cordial::RoverAvizuv::RemoteConfig
