/*
 * Asks SDL and the system for the save folder, the locale and the time zone. Locale and TimeZone
 * fall back to the defaults of a fresh Device, while DataFolder throws a FileError.
 */
#include "platform/Desktop.h"

#include "platform/Device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>

namespace Cordial::Platform::Desktop {

// Memory that SDL hands over must go back through SDL_free, on every return and on a throw.
template <class T>
using Allocation = std::unique_ptr<T, void (*)(void*)>;

Path DataFolder() {
    const Allocation<char> folder(SDL_GetPrefPath("", "Cordial"), SDL_free);
    if (!folder) {
        throw FileError(fmt::format("cannot find a folder for the saves: {}", SDL_GetError()));
    }
    return folder.get();
}

std::string Locale() {
    const Allocation<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so an empty list falls back too.
    if (!preferred || !preferred->language) {
        return Device().locale;
    }
    return preferred->country ? fmt::format("{}-{}", preferred->language, preferred->country) : preferred->language;
}

std::string TimeZone() {
    constexpr std::string_view Database = "zoneinfo/";
    std::error_code ignored;
    const std::string file = std::filesystem::read_symlink("/etc/localtime", ignored);
    // A link to "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo"; an unreadable link gives an
    // empty path, in which nothing is found.
    const size_t at = file.find(Database);
    return at == std::string::npos ? Device().timeZone : file.substr(at + Database.size());
}

}  // namespace Cordial::Platform::Desktop
