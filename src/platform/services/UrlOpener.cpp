/*
 * Opens links through SDL, or merely records them by default, and encodes query values with curl.
 */
#include "platform/services/UrlOpener.h"

#include "platform/Log.h"

#include <SDL.h>
#include <curl/curl.h>

namespace Cordial::Platform {
namespace {

class SystemUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) {
            // The query is left out of the log; without a '?', find gives npos and the whole link
            // is kept.
            Log::Warning("UrlOpener: nothing opens {}: {}", url.substr(0, url.find('?')), SDL_GetError());
        }
    }
};

}  // namespace

std::shared_ptr<UrlOpener> UrlOpener::CreateDefault(Host&) {
    return std::make_shared<RecordingUrlOpener>();
}

std::shared_ptr<UrlOpener> UrlOpener::CreateSystem() {
    return std::make_shared<SystemUrlOpener>();
}

std::string PercentEncode(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, which needs a terminator.
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace Cordial::Platform
