/*
 * Receives push tokens and messages and runs the request for notification permission. A listener
 * passes what the platform's service delivers on to this manager's events. The permission side is
 * independent of it: a stored flag remembers that the player was asked, and the caller's action
 * runs after the answer, or at once when there is nothing to ask.
 */
#include "framework/notifications/NotificationManager.h"

#include "engine/assets/Fields.h"
#include "framework/analytics/bridges/FirebaseAnalytics.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"

namespace Cordial::RoverAvizuv::Notification {

using Platform::Notifications;
using Platform::PermissionAnswer;

void NotificationManager::Describe(Fields& fields) {
    fields.Add("requestOnStartup", requestOnStartup);
}

void NotificationManager::Init() {
    if (BeginInit()) {
        SubscribeFirebaseMessagingEvents();
    }
}

void NotificationManager::SubscribeFirebaseMessagingEvents() {
    // The pointer is set before analytics is active, so a second call in the meantime does not
    // queue another subscription.
    if (subscription) {
        return;
    }
    subscription = std::make_shared<Notifications::PushListener>();
    // Both callbacks hold a plain pointer to this manager, which therefore has to outlive the
    // listener.
    subscription->onToken = [this](const std::string& token) { OnTokenReceived(token); };
    subscription->onMessage = [this](const Platform::PushMessage& message) { OnMessageReceived(message); };
    Analytics::FirebaseAnalytics::Instance().DoAfterActivated(
        [this] { Runtime::Host().Service<Notifications>().Subscribe(subscription); });
}

void NotificationManager::RequestIfNeeded(Action<> done) const {
    // Both branches lead to done, which is called without a check and must not be empty.
    requestOnStartup && !HasRequested() ? RequestAndroid(std::move(done)) : done();
}

void NotificationManager::RequestAndroid(Action<> done) {
    // Recorded before the prompt is answered, so an app closed while it is open still counts as
    // having asked.
    SetHasRequested(true);
    Runtime::Host().Service<Notifications>().RequestPermission([done = std::move(done)](PermissionAnswer answer) {
        if (answer != PermissionAnswer::Granted) {
            Log::Warning("[NotificationManager] Android notification permission denied{}: {}",
                         answer == PermissionAnswer::Denied ? "" : " and don't ask again", Notifications::Permission);
        }
        done();
    });
}

bool NotificationManager::HasRequested() {
    return IOUtility::PlayerPrefs::LoadEncryptedBool(HasRequestedKey);
}

void NotificationManager::SetHasRequested(bool value) {
    IOUtility::PlayerPrefs::SaveEncryptedBool(HasRequestedKey, value);
}

void NotificationManager::OnTokenReceived(const std::string& token) {
    // Stored before the event, so a listener that reads RegistrationToken already finds the new
    // one.
    RegistrationToken = token;
    TokenReceived.Invoke(token);
}

}  // namespace Cordial::RoverAvizuv::Notification
