/*
 * Runs each download on a curl multi handle of its own, which the caller drives: Poll moves the
 * transfer on, Receive gathers the bytes in body, and the end is reported as a response. The
 * transfer advances only while the caller keeps polling.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

namespace Cordial::Platform {
namespace {

constexpr long TimeoutSeconds = 60;
constexpr long MostRedirects = 32;

class CurlRequest final : public HttpRequest {
public:
    explicit CurlRequest(const std::string& url) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        // Makes a status of 400 or above end as an error, so that an error page isn't taken for
        // the download.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or cancelling would wait for a name lookup that is under way.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // Bounds the whole transfer, not just its idle time, so a slow but steady download is cut
        // off too.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, TimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        // A failure here is kept in status, and the first Poll reports it.
        status = curl_multi_add_handle(multi, easy);
    }

    ~CurlRequest() override {
        // The easy handle has to leave the multi handle before either is freed.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    // Curl holds the addresses of body and errorText, and the destructor frees both handles, so a
    // copy can't work.
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    std::optional<HttpResponse> Poll() override {
        int count = 0;
        if (status == CURLM_OK) {
            status = curl_multi_perform(multi, &count);
        }
        if (status != CURLM_OK) {
            return HttpResponse{.error = curl_multi_strerror(status)};
        }
        // Curl hands out the end message once; keeping its result lets later polls give the same
        // answer.
        if (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            result = message->data.result;
        }
        if (!result) {
            return std::nullopt;
        }
        if (*result != CURLE_OK) {
            return HttpResponse{.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(*result)};
        }
        return HttpResponse{.body = body};
    }

private:
    // Returning any other count than the bytes offered would make curl abort the transfer.
    static size_t Receive(char* bytes, size_t size, size_t count, void* received) {
        static_cast<std::string*>(received)->append(bytes, size * count);
        return size * count;
    }

    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    CURLMcode status = CURLM_OK;
    std::optional<CURLcode> result;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
};

class CurlClient final : public HttpClient {
public:
    CurlClient() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    std::unique_ptr<HttpRequest> Get(const std::string& url) override { return std::make_unique<CurlRequest>(url); }
};

}  // namespace

std::shared_ptr<HttpClient> HttpClient::CreateDefault(Host& /*host*/) {
    return std::make_shared<CurlClient>();
}

}  // namespace Cordial::Platform
