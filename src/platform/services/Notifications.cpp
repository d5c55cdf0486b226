/*
 * Keeps notifications in memory and answers through the main queue. One schedule holds both the
 * pending and the shown entries, told apart by the clock alone, so nothing has to move an entry
 * when its time comes. Tokens and pushed messages both go out through Tell.
 */
#include "platform/services/Notifications.h"

#include "platform/Host.h"

namespace Cordial::Platform {

std::shared_ptr<Notifications> Notifications::CreateDefault(Host& host) {
    return std::make_shared<LocalNotifications>(host);
}

void LocalNotifications::RequestPermission(std::function<void(PermissionAnswer)> answered) {
    ++permissionRequests;
    host.mainQueue.Post([answered = std::move(answered), given = answer] { answered(given); }, delaySeconds);
}

void LocalNotifications::CancelScheduled() {
    // An entry due exactly now counts as shown, so the two cancels never claim the same one.
    std::erase_if(schedule, [now = host.clock->Now()](const auto& each) { return each.fireTime > now; });
}

void LocalNotifications::CancelShown() {
    std::erase_if(schedule, [now = host.clock->Now()](const auto& each) { return each.fireTime <= now; });
}

void LocalNotifications::Subscribe(std::weak_ptr<PushListener> listener) {
    Tell(listeners.emplace_back(std::move(listener)), [](const PushListener& each) { each.onToken("local-token"); });
}

void LocalNotifications::Push(const PushMessage& message) {
    for (const auto& listener : listeners) {
        Tell(listener, [message](const PushListener& each) { each.onMessage(message); });
    }
}

void LocalNotifications::Tell(const std::weak_ptr<PushListener>& listener,
                              std::function<void(const PushListener&)> news) {
    // Holds a weak pointer until delivery, so a listener dropped during the delay hears nothing.
    const auto deliver = [listener, news = std::move(news)] {
        if (const auto live = listener.lock()) {
            news(*live);
        }
    };
    host.mainQueue.Post(deliver, delaySeconds);
}

}  // namespace Cordial::Platform
