#pragma once

#include "platform/Json.h"

#include <string>
#include <string_view>

namespace Cordial {

/// The plain preferences: numbers and texts by key, in one file of the data folder. What changed is written at the end
/// of the tick, and at once by Save. An entry of another type reads as the default.
class Preferences {
public:
    static constexpr std::string_view FileName = "Preferences.json";

    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    static Preferences& Current();

    bool HasKey(std::string_view key) const { return entries.Find(key) != nullptr; }
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// False, with a log line, when the write failed; the old file is then whole and the changes wait for the next
    /// save.
    bool Save();

private:
    void Set(std::string_view key, Json value);
    void MarkChanged() { isDirty = isSaveDue = true; }

    Json entries = Json::Object();
    bool isDirty = false;
    bool isSaveDue = false;  ///< Cleared by a failed save too, so that a full disk is not tried on every tick.
};

}  // namespace Cordial
