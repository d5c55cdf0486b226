/*
 * Declares the settings object through which other code asks for notification permission and
 * listens for push traffic. Init only sets up the listening; asking is a separate call. Tokens are
 * both kept and announced, messages only announced.
 */
#pragma once

#include "engine/scene/Event.h"
#include "framework/core/SettingsObject.h"
#include "platform/services/Notifications.h"

namespace Cordial::RoverAvizuv::Notification {

/// Asks once for the permission to notify, and relays what is pushed to the app.
class NotificationManager : public SettingsObject<NotificationManager> {
public:
    static constexpr std::string_view HasRequestedKey = "notification_has_requested";

    void Describe(Fields& fields) override;
    void Init() override;

    /// Takes effect once analytics is active.
    void SubscribeFirebaseMessagingEvents();
    void RequestIfNeeded(Action<> done) const;
    // Asks even when the player was asked before, unlike RequestIfNeeded.
    static void Request(Action<> done) { RequestAndroid(std::move(done)); }
    static void RequestAndroid(Action<> done);
    static bool HasRequested();
    static void SetHasRequested(bool value);

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Platform::PushMessage& message) const { MessageReceived.Invoke(message); }

    Event<const std::string&> TokenReceived;
    Event<const Platform::PushMessage&> MessageReceived;
    // Empty until a token arrives; code that starts listening late can read the latest one here.
    std::string RegistrationToken;

private:
    bool requestOnStartup = true;
    // Null until subscribing has begun.
    std::shared_ptr<Platform::Notifications::PushListener> subscription;
};

}  // namespace Cordial::RoverAvizuv::Notification
