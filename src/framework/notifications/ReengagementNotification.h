#pragma once

#include "framework/config/RemoteConfigManager.h"

namespace Cordial::RoverAvizuv::Notification {

/// One reminder to come back, as the remote configuration describes it.
class ReengagementNotification {
public:
    enum class NotificationType { Undefined = -1, Delayed, Timed };

    static constexpr char RepeatSplitter = 'x';
    static constexpr int MaxRepeatCount = 100;

    void Describe(Fields& fields);

    /// Reads the texts once, and warns of what is wrong with them.
    bool Validate();
    bool ValidateBody();
    bool ValidateSchedule();
    bool ValidateRepeat();
    /// Sound, and due in the future.
    bool IsValid();

    /// The first time at which it fires, seen from now.
    DateTime Schedule() const;
    TimeSpan RepeatInterval() const { return repeatInterval; }
    int RepeatCount() const { return repeatCount; }
    std::string Title() const { return title.empty() ? body : title; }
    std::string Body() const { return title.empty() ? "Tap to play!" : body; }
    int Badge() const { return badge; }
    NotificationType Type() const { return type; }
    std::string ToString() const;

private:
    bool FitsTheService() const;

    std::string title;
    std::string body;
    int badge = 0;
    std::string delay;   ///< Such as "3d".
    std::string time;    ///< Such as "19:00".
    std::string repeat;  ///< Such as "1dx3".
    TimeSpan parsedDelay{};
    TimeSpan parsedTime{};
    TimeSpan repeatInterval{};
    int repeatCount = 0;
    NotificationType type = NotificationType::Undefined;
    std::optional<bool> isValid;
};

/// The value of the remote key "reengagement".
struct ReengagementRemoteConfig : RemoteConfig::RemoteConfigJson {
    void Describe(Fields& fields);

    /// Drops the others for good.
    std::vector<ReengagementNotification> GetValidNotifications();
    std::string ToString() const;

    std::vector<ReengagementNotification> notifications;
};

}  // namespace Cordial::RoverAvizuv::Notification
