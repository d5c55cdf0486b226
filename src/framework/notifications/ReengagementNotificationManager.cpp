/*
 * Turns a list of reminders, served remotely or kept as default JSON, into local notifications
 * that wait only while the app is suspended. Init starts the local push service, and once that
 * reports itself ready the list is loaded and validated. Validation puts the list in force and
 * hooks the suspend and resume events: suspending schedules every repeat of every entry, and
 * resuming clears them all. Incoming pushes are handled apart from this and are merely logged.
 */
#include "framework/notifications/ReengagementNotificationManager.h"

#include "engine/assets/Fields.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Notification {

void ReengagementNotificationManager::Describe(Fields& fields) {
    fields.Add("useNotifications", useNotifications).Add("showsDebugLog", showsDebugLog);
    fields.Add("defaultReengagementRemoteConfigJson", defaultReengagementRemoteConfigJson);
    fields.Add("modeInDevelopmentBuild", modeInDevelopmentBuild);
}

// With useNotifications off, neither the local reminders nor the push listener is set up.
void ReengagementNotificationManager::Init() {
    if (!BeginInit() || !useNotifications) {
        return;
    }
    LocalPushNotification().Init();
    DoAfterFlagActivated(
        ApplicationStatusDetector::Instance(),
        [this] { return LocalPushNotification().InitializedLocalPushNotification(); },
        [this] {
            // Loading schedules nothing by itself, so clearing afterwards loses no new reminder; a
            // start thus withdraws pending ones just as a resume does.
            LoadReengagementNotifications();
            LocalPushNotification().AllClear();
        });
    ListenToPushes();
}

void ReengagementNotificationManager::LoadReengagementNotifications() {
    reengagementConfig.reset();
    // Until a new list has passed validation, a suspend must not schedule from the old one.
    ApplicationStatusDetector::Instance().OnSuspend.RemoveListenersOf(*this);
    if (Runtime::Host().device.isDebugBuild && modeInDevelopmentBuild == Mode::DefaultJson) {
        ValidateReengagementRemoteConfig(DefaultConfig(), false);
        return;
    }
    auto& remote = RemoteConfig::RemoteConfigManager::Instance();
    // The flag passed to the callback is ignored: whatever value the remote config then holds is
    // used, and the default JSON steps in when that is empty.
    remote.FetchAsyncAndActivateFetched([this, &remote](bool) {
        const auto served = remote.GetJson<ReengagementRemoteConfig>(ReengagementRemoteConfigKey, {});
        ValidateReengagementRemoteConfig(served.json.empty() ? DefaultConfig() : served, false);
    });
}

bool ReengagementNotificationManager::ValidateReengagementRemoteConfig(std::optional<ReengagementRemoteConfig> config,
                                                                       bool isForCheck) {
    if (!config) {
        Note("NO reengagement notifications.");
        return false;
    }
    // This call also prunes the list, so the copy kept below and the count in the log cover valid
    // entries alone.
    if (config->GetValidNotifications().empty()) {
        Note("NO valid reengagement notifications. The config may be wrong.");
        return false;
    }
    if (!isForCheck) {
        reengagementConfig = config;
        auto& status = ApplicationStatusDetector::Instance();
        // Removing before adding keeps one listener per event however often a list is loaded; a
        // second suspend listener would schedule each reminder twice.
        status.OnSuspend.RemoveListenersOf(*this);
        status.OnResume.RemoveListenersOf(*this);
        status.OnSuspend.AddListener(*this, [this] { ScheduleReengagementNotifications(); });
        status.OnResume.AddListener(*this, [this](TimeSpan) { HideAndCancelReengagementNotifications(); });
    }
    Note(fmt::format("{} valid reengagement notifications. {}", config->notifications.size(), config->ToString()));
    return true;
}

// Repeats are spaced from the entry's first time: with an interval of one day and a count of 3, it
// fires at that time, one day later and two days later. Validity is checked again here, since an
// entry that was due in the future at loading may be past by now.
void ReengagementNotificationManager::ScheduleReengagementNotifications() {
    if (!reengagementConfig) {
        return;
    }
    int total = 0;
    for (const ReengagementNotification& entry : reengagementConfig->GetValidNotifications()) {
        for (int i = 0; i < entry.RepeatCount(); ++i, ++total) {
            LocalPushNotification().SetNotification(entry.Title(), entry.Body(), entry.Badge(),
                                                    entry.Schedule() + entry.RepeatInterval() * i);
        }
    }
    Note(fmt::format("Schedule and save {} notifications in total.", total));
}

std::optional<ReengagementRemoteConfig> ReengagementNotificationManager::DefaultConfig() const {
    if (defaultReengagementRemoteConfigJson.empty()) {
        return std::nullopt;
    }
    // Malformed JSON is logged and then treated like absent JSON, so the caller sees no list
    // instead of an exception.
    try {
        ReengagementRemoteConfig config;
        FromSavedJson(Json::Parse(defaultReengagementRemoteConfigJson), config);
        return config;
    } catch (const std::runtime_error& error) {
        Log::Error("{}.json: defaultReengagementRemoteConfigJson: {}", GetResourcesPath(), error.what());
        return std::nullopt;
    }
}

void ReengagementNotificationManager::ListenToPushes() {
    subscription = std::make_shared<Platform::Notifications::PushListener>();
    subscription->onToken = [this](const std::string&) { Note("A registration token arrived."); };
    subscription->onMessage = [this](const Platform::PushMessage& message) {
        Note(fmt::format("A message arrived: title {}, body {}, channel {}, sender {}, link {}, data {}", message.title,
                         message.body, message.channelId, message.sender, message.link, ToJson(message.data).Dump()));
    };
    // The handlers are in place before the subscription, which waits for Firebase to be active.
    Analytics::FirebaseAnalytics::Instance().DoAfterActivated(
        [this] { Runtime::Host().Service<Platform::Notifications>().Subscribe(subscription); });
}

void ReengagementNotificationManager::Note(const std::string& line) const {
    if (showsDebugLog && Runtime::Host().device.isDebugBuild) {
        Log::Info("{}", line);
    }
}

}  // namespace Cordial::RoverAvizuv::Notification
