#pragma once

#include <memory>
#include <string>

namespace Cordial::Platform {

class Host;

/// What only the phone's operating system can say or do.
class SystemService {
public:
    virtual ~SystemService() = default;

    static std::shared_ptr<SystemService> CreateDefault(Host& host);

    /// Such as "Android OS 13 / API-33".
    virtual std::string Description() const = 0;
    // Who began the installation of this app, and who carried it out; empty when that is not known.
    virtual std::string InitiatingPackageName() const = 0;
    virtual std::string InstallerPackageName() const = 0;
    /// Has the system log every use of the network on the main thread.
    virtual void LogNetworkUseOnMainThread() = 0;
    virtual bool IsCleartextTrafficPermitted() const = 0;
};

/// Stands in for the operating system with what the host's device says.
class LocalSystem : public SystemService {
public:
    explicit LocalSystem(const Host& host) : host(host) {}

    std::string Description() const override;
    std::string InitiatingPackageName() const override;
    std::string InstallerPackageName() const override;
    void LogNetworkUseOnMainThread() override { isNetworkWatchRequested = true; }
    bool IsCleartextTrafficPermitted() const override { return true; }

    bool isNetworkWatchRequested = false;

private:
    const Host& host;
};

}  // namespace Cordial::Platform
