#pragma once

#include "framework/core/SettingsObject.h"

#include <map>

namespace Cordial::RoverAvizuv::UI {

/// The texts of the framework's own dialogs, in the player's language. An empty language means the current one.
class LocalizationManager : public SettingsObject<LocalizationManager> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view PlayerPrefsKeyForSelectedLanguage = "LocalizationManager.SelectedLanguage";
    static constexpr const char* LanguageIdOfEnglish = "en";
    static constexpr const char* LanguageIdOfJapanese = "ja";
    static constexpr const char* LanguageIdOfGerman = "de";
    static constexpr const char* LanguageIdOfFrench = "fr";
    static constexpr const char* LanguageIdOfSpanish = "es";
    static constexpr const char* LanguageIdOfKorean = "ko";
    static constexpr const char* LanguageIdOfZh = "zh";
    static constexpr const char* LanguageIdOfZhHans = "zh-Hans";
    static constexpr const char* LanguageIdOfZhHant = "zh-Hant";

    void Init() override;

    /// The player's choice, else the device's language, else English.
    static std::string GetLanguage();
    static std::string GetSelectedLanguage();
    static void SetSelectedLanguage(std::string_view lang);
    static void ResetSelectedLanguage();
    static std::string GetDeviceLanguage();
    static bool IsAsianLanguage(std::string_view lang);
    static std::string ReplaceSpaceIfAsianLanguage(std::string text, std::string_view lang = {});

    /// English where the language has no such text; empty, with an error in the log, where English has none either.
    std::string Get(std::string_view key, std::string lang = {});
    /// By language id.
    Texts GetValues(std::string_view key);
    void LoadDefault();
    /// False when there was nothing to load.
    bool SwitchCachedLanguage(const std::string& lang);

    std::string CachedLanguage;  ///< Loaded besides English.

private:
    std::map<std::string, Texts> cache;
};

namespace StringExtensions {

std::string Replace(std::string text, std::string_view from, std::string_view to);
/// Makes every space a no-break space.
std::string ReplaceToAsianSpace(std::string text);

inline std::string ReplaceSpaceIfAsianLanguage(std::string text, std::string_view language = {}) {
    return LocalizationManager::ReplaceSpaceIfAsianLanguage(std::move(text), language);
}

}  // namespace StringExtensions

}  // namespace Cordial::RoverAvizuv::UI
