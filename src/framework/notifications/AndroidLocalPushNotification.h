/*
 * Separates what callers need for local notifications from the Android way of providing it.
 * Callers run Init first and can then schedule by seconds from now or by a moment in time. The
 * Android class itself only remembers whether Init has run; what is scheduled is kept by the
 * platform's service.
 */
#pragma once

#include "platform/Clock.h"

namespace Cordial::RoverAvizuv::Notification {

/// Notifications that the app schedules for itself.
class ILocalPushNotification {
public:
    // Virtual, so that an implementation can be deleted through a pointer to the interface.
    virtual ~ILocalPushNotification() = default;

    virtual void Init() = 0;
    virtual bool InitializedLocalPushNotification() const = 0;
    /// Withdraws those that are scheduled and those that are shown.
    virtual void AllClear() = 0;
    /// `elapsedTime` is seconds from now.
    virtual void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                 int elapsedTime) = 0;
    virtual void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                 DateTime dateTime) = 0;
};

/// Local notifications on Android's one channel.
class AndroidLocalPushNotification final : public ILocalPushNotification {
public:
    // Android tells channels apart by this exact string; another spelling would register a second
    // channel next to the existing one.
    static constexpr const char* ChannelId = "CHANEL_ID";
    static constexpr const char* ChannelName = "AndroidNotificationChannelName";
    static constexpr const char* ChannelDescription = "AndroidNotificationChannelDescription";

    // Asked anew for each operation, so a change counts from the next call. AllClear heeds it too,
    // so clear before switching it off.
    static bool UseNotifications();

    void Init() override;
    bool InitializedLocalPushNotification() const override { return initializedLocalPushNotification; }
    void AllClear() override;
    void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                         int elapsedTime) override;
    void SetNotification(const std::string& title, const std::string& message, int badgeCount,
                         DateTime dateTime) override;

private:
    bool initializedLocalPushNotification = false;
};

}  // namespace Cordial::RoverAvizuv::Notification
