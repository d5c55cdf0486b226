#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Cordial::Platform {

class Host;

/// How a request ended.
struct HttpResponse {
    std::string body;
    std::string error;  ///< Empty on success.
};

/// A request under way; dropping it cancels it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Does what can be done without waiting. Empty until the request has ended.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// Downloads over HTTP and HTTPS without blocking a frame.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// The real client.
    static std::shared_ptr<HttpClient> CreateDefault(Host& host);

    virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

}  // namespace Cordial::Platform
