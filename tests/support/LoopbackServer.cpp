/*
 * Answers one request per connection without ever waiting for the client, so a test can call Serve
 * between ticks.
 */
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace Cordial {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Keeps a proxy set in the environment from taking the requests.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays zero, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

LoopbackServer::~LoopbackServer() {
    close(client);
    close(listener);
}

std::string LoopbackServer::Serve(std::string_view reply) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A client whose request has not arrived yet is kept for the next call.
    client = client < 0 ? accept(listener, nullptr, nullptr) : client;
    std::array<char, 4096> request;
    const ssize_t length = recv(client, request.data(), request.size(), MSG_DONTWAIT);
    if (length <= 0) {
        return {};
    }
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    // Back to -1, so that the next call accepts a new connection.
    close(std::exchange(client, -1));
    return {request.data(), static_cast<size_t>(length)};
}

}  // namespace Cordial
