#pragma once

#include "framework/storage/KeyValueStore.h"

// The encrypted preferences: keys and values are each enciphered, kept in one store and mirrored in the plain
// preferences. An entry that is missing, empty or unreadable reads as the default. A Save is false when a write failed.

namespace Cordial::RoverAvizuv::IOUtility::PlayerPrefs {

inline constexpr std::string_view TrueString = "1";
inline constexpr std::string_view FalseString = "0";

Storages::KeyValueStore& Kvs();

void SetEncryptedString(std::string_view key, std::string_view value);
void SetEncryptedInt(std::string_view key, int value);
void SetEncryptedFloat(std::string_view key, float value);
void SetEncryptedDouble(std::string_view key, double value);
void SetEncryptedBool(std::string_view key, bool value);

bool Save();
bool SaveEncryptedString(std::string_view key, std::string_view value);
bool SaveEncryptedInt(std::string_view key, int value);
bool SaveEncryptedFloat(std::string_view key, float value);
bool SaveEncryptedDouble(std::string_view key, double value);
bool SaveEncryptedBool(std::string_view key, bool value);

/// An entry that only the plain preferences hold is copied into the store.
std::string LoadEncryptedString(std::string_view key, std::string_view defaultValue = {});
int LoadEncryptedInt(std::string_view key, int defaultValue = 0);
float LoadEncryptedFloat(std::string_view key, float defaultValue = 0);
double LoadEncryptedDouble(std::string_view key, double defaultValue = 0);
bool LoadEncryptedBool(std::string_view key, bool defaultValue = false);

// These save what they read, so the key is present from then on.
std::string LoadAndSaveEncryptedString(std::string_view key, std::string_view defaultValue);
int LoadAndSaveEncryptedInt(std::string_view key, int defaultValue);
float LoadAndSaveEncryptedFloat(std::string_view key, float defaultValue);
bool LoadAndSaveEncryptedBool(std::string_view key, bool defaultValue);

template <class T>
void SetEncryptedObject(std::string_view key, const T& obj) {
    SetEncryptedString(key, Storages::ToStoredText(obj));
}

template <class T>
bool SaveEncryptedObject(std::string_view key, const T& obj) {
    return SaveEncryptedString(key, Storages::ToStoredText(obj));
}

template <class T>
std::optional<T> LoadEncryptedObject(std::string_view key) {
    const std::string text = LoadEncryptedString(key);
    return text.empty() ? std::nullopt : Storages::ReadStoredText<T>(key, text);
}

bool HasEncryptedKey(std::string_view key);
void DeleteEncryptedKey(std::string_view key);
/// The plain preferences go too.
void DeleteAll();
/// Deletes all, and has the framework's managers write their records again.
void DeleteExceptSettings();

}  // namespace Cordial::RoverAvizuv::IOUtility::PlayerPrefs
