/*
 * Hands the app's own notifications to the platform's service, all of them on one channel. Init
 * has to come before scheduling, because Android does not show a notification whose channel is
 * unknown. Permission, clearing and scheduling depend on the reengagement setting, while the
 * channel is registered regardless.
 */
#include "framework/notifications/AndroidLocalPushNotification.h"

#include "engine/assets/Fields.h"
#include "framework/notifications/ReengagementNotificationManager.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Notification {

namespace {

// Android does not raise the importance of a channel that already exists, so a higher number would
// not reach devices that have this channel.
constexpr int HighImportance = 4;

Platform::Notifications& Service() {
    return Runtime::Host().Service<Platform::Notifications>();
}

}  // namespace

bool AndroidLocalPushNotification::UseNotifications() {
    return ReengagementNotificationManager::Instance().UseNotifications();
}

void AndroidLocalPushNotification::Init() {
    Service().RegisterChannel({ChannelId, ChannelName, ChannelDescription, HighImportance});
    Log::Debug("AndroidLocalPushNotification.Init: channel {}", ChannelId);
    if (UseNotifications()) {
        Service().RequestPermission(
            [](Platform::PermissionAnswer answer) { Log::Debug("Permission{}", EnumName(answer)); });
    }
    // Set without waiting for the player's answer: true means that the channel was registered, not
    // that notifications are allowed.
    initializedLocalPushNotification = true;
}

void AndroidLocalPushNotification::AllClear() {
    if (UseNotifications()) {
        Service().CancelScheduled();
        Log::Debug("AndroidLocalPushNotification.AllClear: cancelled what was scheduled");
        Service().CancelShown();
        Log::Debug("AndroidLocalPushNotification.AllClear: removed what was shown");
    }
}

void AndroidLocalPushNotification::SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                                   int elapsedTime) {
    if (UseNotifications()) {
        const DateTime fireTime = Runtime::Host().clock->Now() + std::chrono::seconds(elapsedTime);
        Service().Schedule(
            {ChannelId, title, message, badgeCount, "ic_stat_notify_small", "ic_stat_notify_large", fireTime});
        Log::Debug("AndroidLocalPushNotification.SetNotification: {} {} {}",
                   FormatDateTime(fireTime, "yyyy-MM-dd HH:mm:ss"), title, message);
    }
}

void AndroidLocalPushNotification::SetNotification(const std::string& title, const std::string& message, int badgeCount,
                                                   DateTime dateTime) {
    // The gap is rounded to whole seconds, 89.6 becoming 90, and narrowed through Saturate because
    // a distant date can exceed an int. A past date gives a negative number, which is passed on as
    // it is. The int result selects the other overload, which does the scheduling.
    SetNotification(title, message, badgeCount,
                    Saturate<int>(std::round(ToSeconds(dateTime - Runtime::Host().clock->Now()))));
}

}  // namespace Cordial::RoverAvizuv::Notification
