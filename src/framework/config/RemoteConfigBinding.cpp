/*
 * Turns a described member of a component into a binding that can read its remote value and write
 * it back. Create looks at the type the member holds now, and Bind then pairs that type with a
 * getter of the manager and a wider type where the manager has no exact match. The member's
 * current value serves as the default throughout.
 */
#include "framework/config/RemoteConfigBinding.h"

#include "framework/config/RemoteConfigManager.h"

namespace Cordial::RoverAvizuv::RemoteConfig {
namespace {

/// Binds a member of type Member to a remote value of type T, which `read` gets from the manager.
template <class Member, class T, class Reader>
std::unique_ptr<RemoteConfigBinding> Bind(const std::string& key, Ref<Component> component,
                                          const RemoteConfigMember& member, Reader read) {
    // The cast to Member must name the exact stored type; the result then widens to T, as when an
    // int 5 becomes a 64-bit 5.
    const T defaultValue = std::any_cast<Member>(member.get(*component));
    return std::make_unique<RemoteConfigBindingOf<T>>(
        key, defaultValue,
        [read, defaultValue](const std::string& name) {
            return (RemoteConfigManager::Instance().*read)(name, defaultValue);
        },
        [component, set = member.set](T value) {
            // The reference is tested at each write, because the binding can be called long after
            // it was made.
            if (component) {
                set(*component, static_cast<Member>(std::move(value)));
            }
        });
}

}  // namespace

std::unique_ptr<RemoteConfigBinding> RemoteConfigBindingFactory::Create(const std::string& key, Component& component,
                                                                        const RemoteConfigMember& member) {
    // The match is on the exact type, so an unsigned or an enum member reaches the throw at the
    // end.
    const std::type_info& type = member.get(component).type();
    if (type == typeid(bool)) {
        return Bind<bool, bool>(key, component, member, &RemoteConfigManager::GetBool);
    }
    if (type == typeid(float)) {
        return Bind<float, double>(key, component, member, &RemoteConfigManager::GetDouble);
    }
    if (type == typeid(double)) {
        return Bind<double, double>(key, component, member, &RemoteConfigManager::GetDouble);
    }
    if (type == typeid(int)) {
        return Bind<int, std::int64_t>(key, component, member, &RemoteConfigManager::GetLong);
    }
    if (type == typeid(std::int64_t)) {
        return Bind<std::int64_t, std::int64_t>(key, component, member, &RemoteConfigManager::GetLong);
    }
    if (type == typeid(std::string)) {
        return Bind<std::string, std::string>(key, component, member, &RemoteConfigManager::GetString);
    }
    throw std::logic_error("RemoteConfigBinding currently doesn't support " + TypeName(type));
}

}  // namespace Cordial::RoverAvizuv::RemoteConfig
