#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Cordial::Platform {

class Host;

/// Knows the identifier under which ad networks may know this device.
class AdvertisingIdService {
public:
    /// Always called, on the main thread, on a later tick. The error is empty when there was none.
    using Done = std::function<void(const std::string& id, const std::string& error)>;

    virtual ~AdvertisingIdService() = default;

    static std::shared_ptr<AdvertisingIdService> CreateDefault(Host& host);

    virtual void Request(Done done) = 0;
};

/// Answers as a device does whose owner has turned tracking off.
class LocalAdvertisingId final : public AdvertisingIdService {
public:
    explicit LocalAdvertisingId(Host& host) : host(host) {}

    void Request(Done done) override;

    std::string id = "00000000-0000-0000-0000-000000000000";
    std::string error;
    double delaySeconds = 0;

private:
    Host& host;
};

}  // namespace Cordial::Platform
