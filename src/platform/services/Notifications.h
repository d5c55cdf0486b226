#pragma once

#include "platform/Clock.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Cordial::Platform {

class Host;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    int number = 0;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
};

struct PushMessage {
    std::string title;
    std::string body;
    std::string channelId;
    std::string sender;
    std::string link;
    std::map<std::string, std::string> data;
};

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

/// The phone's notifications: the permission for them, those that the app schedules, and those pushed to it.
class Notifications {
public:
    /// Hears what is pushed to the app, on the main thread.
    struct PushListener {
        std::function<void(const std::string& token)> onToken;
        std::function<void(const PushMessage&)> onMessage;
    };

    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

    static std::shared_ptr<Notifications> CreateDefault(Host& host);

    virtual ~Notifications() = default;
    virtual void RequestPermission(std::function<void(PermissionAnswer)> answered) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelScheduled() = 0;
    virtual void CancelShown() = 0;
    /// The subscription ends with the listener.
    virtual void Subscribe(std::weak_ptr<PushListener> listener) = 0;
};

/// Keeps the schedule and shows nothing.
class LocalNotifications : public Notifications {
public:
    explicit LocalNotifications(Host& host) : host(host) {}

    void RequestPermission(std::function<void(PermissionAnswer)> answered) override;
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    void Schedule(const LocalNotification& notification) override { schedule.push_back(notification); }
    void CancelScheduled() override;
    void CancelShown() override;
    void Subscribe(std::weak_ptr<PushListener> listener) override;

    /// Delivers a message as a server would.
    void Push(const PushMessage& message);

    PermissionAnswer answer = PermissionAnswer::Granted;
    double delaySeconds = 0;
    int permissionRequests = 0;
    std::map<std::string, NotificationChannel> channels;
    std::vector<LocalNotification> schedule;  ///< Those whose time has come count as shown.

private:
    void Tell(const std::weak_ptr<PushListener>& listener, std::function<void(const PushListener&)> news);

    Host& host;
    std::vector<std::weak_ptr<PushListener>> listeners;
};

}  // namespace Cordial::Platform
