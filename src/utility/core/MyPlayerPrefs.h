/*
 * Gives the current preferences one short function for each type, on which RegisterParameter
 * builds its loading and saving.
 */
#pragma once

#include "engine/assets/Preferences.h"

/// The plain preferences, with truth values stored as 1 and 0.
namespace Cordial::QuarryUtilities::MyPlayerPrefs {

inline void SaveInt(std::string_view key, int value) {
    Preferences::Current().SetInt(key, value);
}
inline void SaveFloat(std::string_view key, float value) {
    Preferences::Current().SetFloat(key, value);
}
inline void SaveString(std::string_view key, std::string_view value) {
    Preferences::Current().SetString(key, value);
}
inline void SaveBool(std::string_view key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

inline int LoadInt(std::string_view key, int defaultValue) {
    return Preferences::Current().GetInt(key, defaultValue);
}
inline float LoadFloat(std::string_view key, float defaultValue) {
    return Preferences::Current().GetFloat(key, defaultValue);
}
inline std::string LoadString(std::string_view key, std::string_view defaultValue) {
    return Preferences::Current().GetString(key, defaultValue);
}
/// True only for a stored 1.
inline bool LoadBool(std::string_view key, bool defaultValue) {
    // The default takes the same form as a stored value: true becomes 1 and passes the comparison,
    // while a stored 2 reads as false.
    return LoadInt(key, defaultValue ? 1 : 0) == 1;
}

// A RegisterParameter already made for the key keeps its value in memory, and writes the key again
// at its next change.
inline void Delete(std::string_view key) {
    Preferences::Current().DeleteKey(key);
}
inline void DeleteAll() {
    Preferences::Current().DeleteAll();
}

}  // namespace Cordial::QuarryUtilities::MyPlayerPrefs
