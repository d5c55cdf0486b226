/*
 * Keeps preferences whose keys and values are both enciphered, in a key-value store and in the
 * engine's preferences. Typed setters turn their value into text and go through
 * SetEncryptedString, which writes both places. Typed loaders go through LoadEncryptedString,
 * which prefers the store and falls back to the preferences. Lookups work because enciphering the
 * same key always gives the same text.
 */
#include "framework/storage/PlayerPrefs.h"

#include "engine/assets/Preferences.h"
#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/bridges/AdjustEventManager.h"
#include "framework/consent/ConsentManager.h"
#include "framework/storage/Enc.h"
#include "framework/storage/StorageSettings.h"
#include "framework/store/RateManager.h"
#include "framework/user/UserDataManager.h"

namespace Cordial::RoverAvizuv::IOUtility::PlayerPrefs {
namespace {

using Storages::StorageSettings;
using Storages::ToStoredText;

// Enc needs a pass phrase and a salt, while Runtime::Get is given only a type, so this type
// supplies both from the settings.
struct PreferencesCipher : Storages::Enc {
    PreferencesCipher()
        : Enc(StorageSettings::Current().preferencesPassPhrase, StorageSettings::Current().preferencesSalt) {}
};

std::string Encipher(std::string_view text) {
    return Runtime::Get<PreferencesCipher>().EncryptString(text);
}

/// The enciphered value from the store, which takes it from the plain preferences if only they have it.
std::string FindEntry(std::string_view key) {
    const std::string storedKey = Encipher(key);
    // An entry in the store wins even when it is empty, so a value set to empty is not replaced by
    // an older one from the preferences.
    if (Kvs().HasKey(storedKey)) {
        return Kvs().GetString(storedKey);
    }
    std::string entry = Preferences::Current().GetString(storedKey);
    // The preferences are tried under the enciphered key first. A value under the plain key is
    // used only if that gives nothing, and is enciphered before it is stored.
    if (const std::string plain = Preferences::Current().GetString(key); entry.empty() && !plain.empty()) {
        entry = Encipher(plain);
    }
    if (!entry.empty()) {
        Kvs().Set(storedKey, entry);
    }
    return entry;
}

/// Loads a manager, if the build ships it, and gives what writes its record again.
template <class Manager>
Action<> SaverOf() {
    // The instance is fetched now, not inside the returned action, so the manager exists before
    // the caller deletes anything. Without a manager the action does nothing.
    Manager* manager = Manager::Exists() ? &Manager::Instance() : nullptr;
    return [manager] {
        if (manager) {
            manager->SaveData();
        }
    };
}

}  // namespace

Storages::KeyValueStore& Kvs() {
    return Storages::KeyValueStore::Get("PlayerPrefsKVS");
}

void SetEncryptedString(std::string_view key, std::string_view value) {
    if (key.empty()) {
        return;
    }
    const std::string storedKey = Encipher(key);
    // An empty value is stored as an empty entry, not as enciphered text, and so reads as the
    // default later.
    const std::string entry = value.empty() ? "" : Encipher(value);
    Preferences::Current().SetString(storedKey, entry);
    // The store saves itself here while its AutoSave is on, so setting many values is cheaper
    // inside SetMultiKeysScope.
    Kvs().Set(storedKey, entry);
}

void SetEncryptedInt(std::string_view key, int value) {
    SetEncryptedString(key, ToStoredText(value));
}

void SetEncryptedFloat(std::string_view key, float value) {
    SetEncryptedString(key, ToStoredText(value));
}

void SetEncryptedDouble(std::string_view key, double value) {
    SetEncryptedString(key, ToStoredText(value));
}

void SetEncryptedBool(std::string_view key, bool value) {
    SetEncryptedString(key, value ? TrueString : FalseString);
}

bool Save() {
    const bool isMirrored = Preferences::Current().Save();
    // The store's save stands first in the condition so that it runs even when saving the
    // preferences failed.
    return Kvs().Save() && isMirrored;
}

bool SaveEncryptedString(std::string_view key, std::string_view value) {
    SetEncryptedString(key, value);
    return Save();
}

bool SaveEncryptedInt(std::string_view key, int value) {
    SetEncryptedInt(key, value);
    return Save();
}

bool SaveEncryptedFloat(std::string_view key, float value) {
    SetEncryptedFloat(key, value);
    return Save();
}

bool SaveEncryptedDouble(std::string_view key, double value) {
    SetEncryptedDouble(key, value);
    return Save();
}

bool SaveEncryptedBool(std::string_view key, bool value) {
    SetEncryptedBool(key, value);
    return Save();
}

std::string LoadEncryptedString(std::string_view key, std::string_view defaultValue) {
    const std::string entry = FindEntry(key);
    if (entry.empty()) {
        return std::string(defaultValue);
    }
    const auto value = Runtime::Get<PreferencesCipher>().DecryptString(entry);
    // An undecipherable entry is reported and then treated like a missing one. The typed loaders
    // pass no default, so they receive empty text and apply their own.
    if (!value) {
        Log::Warning("The encrypted preference {} does not decipher.", key);
    }
    return value.value_or(std::string(defaultValue));
}

int LoadEncryptedInt(std::string_view key, int defaultValue) {
    return Strings::Parse<int>(LoadEncryptedString(key)).value_or(defaultValue);
}

float LoadEncryptedFloat(std::string_view key, float defaultValue) {
    return Strings::Parse<float>(LoadEncryptedString(key)).value_or(defaultValue);
}

double LoadEncryptedDouble(std::string_view key, double defaultValue) {
    return Strings::Parse<double>(LoadEncryptedString(key)).value_or(defaultValue);
}

bool LoadEncryptedBool(std::string_view key, bool defaultValue) {
    const std::string text = LoadEncryptedString(key);
    // Any text other than "1" counts as false; the default applies only when there is no text.
    return text.empty() ? defaultValue : text == TrueString;
}

std::string LoadAndSaveEncryptedString(std::string_view key, std::string_view defaultValue) {
    std::string value = LoadEncryptedString(key, defaultValue);
    // An empty result is not written, so a missing key with an empty default stays missing.
    if (!value.empty()) {
        SaveEncryptedString(key, value);
    }
    return value;
}

int LoadAndSaveEncryptedInt(std::string_view key, int defaultValue) {
    const int value = LoadEncryptedInt(key, defaultValue);
    // The default is written as well: if 5 is returned for a missing key and saved, a later load
    // with default 7 still gives 5.
    SaveEncryptedInt(key, value);
    return value;
}

float LoadAndSaveEncryptedFloat(std::string_view key, float defaultValue) {
    const float value = LoadEncryptedFloat(key, defaultValue);
    SaveEncryptedFloat(key, value);
    return value;
}

bool LoadAndSaveEncryptedBool(std::string_view key, bool defaultValue) {
    const bool value = LoadEncryptedBool(key, defaultValue);
    SaveEncryptedBool(key, value);
    return value;
}

bool HasEncryptedKey(std::string_view key) {
    const std::string storedKey = Encipher(key);
    // Unlike a load, this copies nothing into the store. It is true for an entry stored as empty,
    // although that loads as the default.
    return Kvs().HasKey(storedKey) || Preferences::Current().HasKey(storedKey);
}

void DeleteEncryptedKey(std::string_view key) {
    const std::string storedKey = Encipher(key);
    // Both copies must go, because FindEntry would bring the entry back from the preferences if
    // only the store lost it.
    Preferences::Current().DeleteKey(storedKey);
    Kvs().Remove(storedKey);
}

void DeleteAll() {
    Preferences::Current().DeleteAll();
    Kvs().RemoveAll();
}

void DeleteExceptSettings() {
    // Every manager must have read its record before that is deleted.
    const auto& analytics = Analytics::AnalyticsManager::Instance();
    const std::array savers{SaverOf<Analytics::AdjustEventManager>(), SaverOf<Consent::ConsentManager>(),
                            SaverOf<User::UserDataManager>(), SaverOf<Ads::AdManager>(),
                            SaverOf<Store::Rate::RateManager>()};
    DeleteAll();
    // The records are written again from what the managers hold in memory, so this must follow the
    // deletion.
    analytics.SaveData();
    for (const Action<>& save : savers) {
        save();
    }
}

}  // namespace Cordial::RoverAvizuv::IOUtility::PlayerPrefs
