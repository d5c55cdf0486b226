#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/MainQueue.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Cordial::Platform {

/// Everything outside the game. A window, the driver and a test each fill one in and hand it to the runtime.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Path assetFolder;
    Path dataFolder;
    std::uint32_t seed = 1;
    Device device;
    Screen screen;
    Input input;
    MainQueue mainQueue;
    std::shared_ptr<Files> files = std::make_shared<Files>();
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();

    /// The outside service behind an interface. Unless one was provided, it is what the interface's
    /// `static std::shared_ptr<Interface> CreateDefault(Host&)` makes: the local stand-in.
    template <class Interface>
    Interface& Service() {
        void* service = Find(typeid(Interface));
        return service ? *static_cast<Interface*>(service) : Provide<Interface>(Interface::CreateDefault(*this));
    }

    /// Puts a service behind an interface, before anything has asked for it.
    template <class Interface, class Implementation>
    Implementation& Provide(std::shared_ptr<Implementation> service) {
        services.emplace_back(typeid(Interface), std::shared_ptr<Interface>(service));
        return *service;
    }

private:
    void* Find(std::type_index interface) const;

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
};

}  // namespace Cordial::Platform
