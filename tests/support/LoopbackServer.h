#pragma once

#include <string>
#include <string_view>

namespace Cordial {

/// An HTTP server on the test's own thread, so a request that blocked a tick would never be answered.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Waits a millisecond and, if a request has come, sends the reply and hangs up. Returns the request, or nothing.
    std::string Serve(std::string_view reply);

    std::string url;  ///< Without a path.

private:
    int listener;
    int client = -1;
};

}  // namespace Cordial
