/*
 * Finds texts by key in a cache per language, filled from one table. English is loaded with
 * whichever language is current, so it can stand in for missing translations. Asking for another
 * language makes that one current and reads the table again; texts loaded earlier stay in the
 * cache.
 */
#include "framework/dialogs/LocalizationManager.h"

#include "engine/assets/Preferences.h"
#include "framework/storage/IOUtility.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::UI {

void LocalizationManager::Init() {
    if (BeginInit()) {
        // The language must be set before loading, because LoadDefault picks its columns by it.
        CachedLanguage = GetLanguage();
        LoadDefault();
    }
}

std::string LocalizationManager::GetLanguage() {
    // The player's choice goes before the device's language; an empty answer passes the question
    // on.
    for (const std::string& lang : {GetSelectedLanguage(), GetDeviceLanguage()}) {
        if (!lang.empty()) {
            return lang;
        }
    }
    return LanguageIdOfEnglish;
}

std::string LocalizationManager::GetSelectedLanguage() {
    return Preferences::Current().GetString(PlayerPrefsKeyForSelectedLanguage);
}

void LocalizationManager::SetSelectedLanguage(std::string_view lang) {
    // Only the preference changes here. The cached language follows at the next Get that names no
    // language.
    Preferences::Current().SetString(PlayerPrefsKeyForSelectedLanguage, lang);
    Preferences::Current().Save();
}

void LocalizationManager::ResetSelectedLanguage() {
    Preferences::Current().DeleteKey(PlayerPrefsKeyForSelectedLanguage);
}

std::string LocalizationManager::GetDeviceLanguage() {
    const Platform::Device& device = Runtime::Host().device;
    if (!device.Language().starts_with(LanguageIdOfZh)) {
        return device.Language();
    }
    // The language code alone does not tell the two scripts apart, so the region decides: a locale
    // with "TW" in it gives the traditional one.
    const auto isIn = [&](const char* region) { return device.locale.find(region) != std::string::npos; };
    return isIn("HK") || isIn("TW") || isIn("MO") ? LanguageIdOfZhHant : LanguageIdOfZhHans;
}

bool LocalizationManager::IsAsianLanguage(std::string_view lang) {
    return lang == LanguageIdOfJapanese || lang == LanguageIdOfKorean || lang.starts_with(LanguageIdOfZh);
}

std::string LocalizationManager::ReplaceSpaceIfAsianLanguage(std::string text, std::string_view lang) {
    return IsAsianLanguage(lang.empty() ? GetLanguage() : lang) ? StringExtensions::ReplaceToAsianSpace(std::move(text))
                                                                : text;
}

std::string LocalizationManager::Get(std::string_view key, std::string lang) {
    if (lang.empty()) {
        lang = GetLanguage();
    }
    SwitchCachedLanguage(lang);
    for (const std::string& tried : {lang, std::string(LanguageIdOfEnglish)}) {
        const Texts& texts = cache[tried];
        if (const auto found = texts.find(key); found != texts.end()) {
            return ReplaceSpaceIfAsianLanguage(found->second, tried);
        }
    }
    Log::Error(R"(LocalizationManager: Values of Key [{}] must contain English("en").)", key);
    return {};
}

LocalizationManager::Texts LocalizationManager::GetValues(std::string_view key) {
    // Each Get below may change the current language, so it is remembered here and restored after
    // the loop.
    const std::string loaded = CachedLanguage;
    Texts values;
    for (const char* lang : {LanguageIdOfEnglish, LanguageIdOfJapanese, LanguageIdOfGerman, LanguageIdOfFrench,
                             LanguageIdOfSpanish, LanguageIdOfKorean, LanguageIdOfZhHans, LanguageIdOfZhHant}) {
        // A missing translation comes back as the English text and is stored under the language
        // asked for.
        if (std::string text = Get(key, lang); !text.empty()) {
            values[lang] = std::move(text);
        }
    }
    CachedLanguage = loaded;
    LoadDefault();
    return values;
}

void LocalizationManager::LoadDefault() {
    const auto table = IOUtility::Resources::LoadTsv("Fernbase_Localization");
    for (int line = 1; table && line < table->LineCount(); ++line) {
        const TableData::Row& row = (*table)[line];
        for (int column = 1; column < std::min<int>(std::ssize(row), table->ColumnCount()); ++column) {
            const std::string& lang = table->At(0, column);
            // Empty cells stay out of the cache; that is what makes Get go on to English.
            if (!row[column].empty() && (lang == CachedLanguage || lang == LanguageIdOfEnglish)) {
                cache[lang][row.front()] = row[column];
            }
        }
    }
}

bool LocalizationManager::SwitchCachedLanguage(const std::string& lang) {
    // English needs no switch, as every load includes it.
    if (lang == CachedLanguage || lang == LanguageIdOfEnglish) {
        return false;
    }
    CachedLanguage = lang;
    LoadDefault();
    return true;
}

std::string StringExtensions::Replace(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" by "aa" in "aa" ends with
    // "aaaa". An empty search text would match everywhere and never end.
    for (size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string StringExtensions::ReplaceToAsianSpace(std::string text) {
    // The no-break space keeps a line from being wrapped at that place.
    return Replace(std::move(text), " ", "\u00A0");
}

}  // namespace Cordial::RoverAvizuv::UI
