#pragma once

#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Cordial {

enum class ListenerId : std::uint32_t { None };

/// What events of every signature share: the list of listeners and the rules for changing it during a dispatch.
class EventBase {
public:
    EventBase();
    ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    void RemoveListener(ListenerId id);
    void RemoveListenersOf(const Object& owner);
    void RemoveAllListeners();
    bool HasListeners() const;

protected:
    using Call = void (*)(void* callback, void* arguments);

    ListenerId Add(const Object* owner, std::shared_ptr<void> callback);
    void Dispatch(Call call, void* arguments) const;

private:
    struct Listener;

    std::vector<std::shared_ptr<Listener>> listeners;
    std::uint32_t lastId = 0;
};

/// Calls its listeners in the order in which they were added. One added during a dispatch waits for the next, one
/// removed during it is not called, and an error in one is logged and does not keep the others from hearing.
template <class... Args>
class Event : public EventBase {
public:
    /// The listener goes when its owner does.
    ListenerId AddListener(const Object& owner, Action<Args...> callback) { return Store(&owner, std::move(callback)); }
    /// For a listener that needs nothing which the event could outlive.
    ListenerId AddListener(Action<Args...> callback) { return Store(nullptr, std::move(callback)); }

    void Invoke(Args... args) const {
        auto pass = [&](void* callback) { (*static_cast<Action<Args...>*>(callback))(args...); };
        Dispatch([](void* callback, void* passer) { (*static_cast<decltype(pass)*>(passer))(callback); }, &pass);
    }

private:
    ListenerId Store(const Object* owner, Action<Args...> callback) {
        return callback ? Add(owner, std::make_shared<Action<Args...>>(std::move(callback))) : ListenerId::None;
    }
};

}  // namespace Cordial
