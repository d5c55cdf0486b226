#pragma once

#include "engine/scene/Component.h"
#include "platform/services/RemoteConfigService.h"

#include <fmt/core.h>

#include <any>

namespace Cordial::RoverAvizuv::RemoteConfig {

/// How a member is bound; without a key, the member's name is the key.
struct RemoteConfigValueAttribute {
    std::optional<std::string> Key;
};

/// A field or a property that takes a remote value.
struct RemoteConfigMember {
    std::string name;
    RemoteConfigValueAttribute attribute;
    std::function<std::any(Component&)> get;
    Action<Component&, const std::any&> set;
};

/// The bound members of one class of component.
struct RemoteConfigMemberInfoPackage {
    std::vector<RemoteConfigMember> members;

    template <class Class, class T>
    void AddField(std::string name, T Class::* field, RemoteConfigValueAttribute attribute = {}) {
        AddProperty<Class>(
            std::move(name), field, [field](Class& self, T value) { self.*field = std::move(value); },
            std::move(attribute));
    }

    template <class Class, class Getter, class Setter>
    void AddProperty(std::string name, Getter getter, Setter setter, RemoteConfigValueAttribute attribute = {}) {
        using T = std::decay_t<std::invoke_result_t<Getter, Class&>>;
        members.push_back(
            {std::move(name), std::move(attribute),
             [getter](Component& self) { return std::any(std::invoke(getter, static_cast<Class&>(self))); },
             [setter](Component& self, const std::any& value) {
                 std::invoke(setter, static_cast<Class&>(self), std::any_cast<T>(value));
             }});
    }
};

/// A component derives from this to have remote values written into its members.
class RemoteConfigurableAttribute {
public:
    virtual ~RemoteConfigurableAttribute() = default;
    /// Asked once for each class.
    virtual void DescribeRemoteValues(RemoteConfigMemberInfoPackage& package) const = 0;
};

/// Ties one remote key to whatever takes its value.
class RemoteConfigBinding {
public:
    explicit RemoteConfigBinding(std::string key) : Key(std::move(key)) {}
    virtual ~RemoteConfigBinding() = default;

    virtual std::string ToString() const = 0;
    virtual void UpdateValue() = 0;
    /// Adds its default, the first time only.
    virtual void RegisterSelfWith(Platform::RemoteConfigService::Values& defaults) = 0;

    std::string Key;
};

/// A binding for one type of value. It sets the default at once.
template <class T>
class RemoteConfigBindingOf final : public RemoteConfigBinding {
public:
    RemoteConfigBindingOf(std::string key, T defaultValue, std::function<T(const std::string&)> getter,
                          Action<T> setter)
        : RemoteConfigBinding(std::move(key)),
          DefaultValue(std::move(defaultValue)),
          Getter(std::move(getter)),
          Setter(std::move(setter)) {
        Setter(DefaultValue);
    }

    std::string ToString() const override {
        return fmt::format("RemoteConfigBinding(Name:{}, DefaultValue:{})", Key, DefaultValue);
    }
    void UpdateValue() override { Setter(Getter(Key)); }
    void RegisterSelfWith(Platform::RemoteConfigService::Values& defaults) override {
        if (!std::exchange(hasRegistered, true)) {
            defaults[Key] = fmt::format("{}", DefaultValue);
        }
    }

    T DefaultValue;
    std::function<T(const std::string&)> Getter;
    Action<T> Setter;

private:
    bool hasRegistered = false;
};

using RemoteConfigBindingBool = RemoteConfigBindingOf<bool>;
using RemoteConfigBindingDouble = RemoteConfigBindingOf<double>;
using RemoteConfigBindingLong = RemoteConfigBindingOf<std::int64_t>;
using RemoteConfigBindingString = RemoteConfigBindingOf<std::string>;

namespace RemoteConfigBindingFactory {

/// The member's present value is the default. Throws for a member that is no bool, number or string.
std::unique_ptr<RemoteConfigBinding> Create(const std::string& key, Component& component,
                                            const RemoteConfigMember& member);

}  // namespace RemoteConfigBindingFactory

}  // namespace Cordial::RoverAvizuv::RemoteConfig
