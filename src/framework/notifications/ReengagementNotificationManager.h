#pragma once

#include "framework/notifications/AndroidLocalPushNotification.h"
#include "framework/notifications/ReengagementNotification.h"
#include "platform/services/Notifications.h"

namespace Cordial::RoverAvizuv::Notification {

/// Schedules the reminders to come back whenever the app is suspended, and withdraws them when it resumes.
class ReengagementNotificationManager : public SettingsObject<ReengagementNotificationManager> {
public:
    enum class Mode { DefaultJson, RemoteConfig };

    static constexpr std::string_view ReengagementRemoteConfigKey = "reengagement";

    void Describe(Fields& fields) override;
    void Init() override;

    bool UseNotifications() const { return useNotifications; }
    ILocalPushNotification& LocalPushNotification() { return localPushNotification; }

    void LoadReengagementNotifications();
    /// Whether it has a valid entry; unless `isForCheck`, it is then the one in force.
    bool ValidateReengagementRemoteConfig(std::optional<ReengagementRemoteConfig> config, bool isForCheck);
    bool DecodeDefaultReengagementRemoteConfigJson() { return ValidateReengagementRemoteConfig(DefaultConfig(), true); }
    void ScheduleReengagementNotifications();
    void HideAndCancelReengagementNotifications() { LocalPushNotification().AllClear(); }

private:
    std::optional<ReengagementRemoteConfig> DefaultConfig() const;
    void ListenToPushes();
    void Note(const std::string& line) const;

    bool useNotifications = true;
    std::string defaultReengagementRemoteConfigJson;
    bool showsDebugLog = false;
    Mode modeInDevelopmentBuild = Mode::DefaultJson;
    std::optional<ReengagementRemoteConfig> reengagementConfig;
    AndroidLocalPushNotification localPushNotification;
    std::shared_ptr<Platform::Notifications::PushListener> subscription;
};

}  // namespace Cordial::RoverAvizuv::Notification
