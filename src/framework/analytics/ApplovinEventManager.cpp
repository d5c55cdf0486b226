/*
 * Sends game events to the ad mediation service and holds back those that come before it is ready.
 * The SendEvent functions go through TrackEvent, which makes sure the init listener is registered
 * and then passes the event to the gate in the shared State. The gate opens from either of two
 * sides: the listener reporting success, or the check of IsInitialized that Initialize makes.
 * Callers therefore need not call Initialize first.
 */
#include "framework/analytics/ApplovinEventManager.h"

#include "engine/scene/Runtime.h"
#include "framework/analytics/bridges/ActivationGate.h"
#include "framework/storage/PlayerPrefs.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/services/AdMediationService.h"

namespace Cordial::RoverAvizuv::Analytics::ApplovinEventManager {

namespace {

using Platform::AdMediationService;

// Indexed by ResourceType, so the order must follow the enum: Coins is 0 and gives "COINS", Other
// is 9 and gives "OTHER".
constexpr std::array ResourceTexts{"COINS",  "GEMS", "ENERGY",    "HEARTS",  "XP",
                                   "TOKENS", "KEYS", "MATERIALS", "TICKETS", "OTHER"};

struct State {
    ActivationGate pendingEvents;  ///< Opens once the service is ready.
    bool callbacksRegistered = false;
    bool isReady = false;
    bool isSentAppOpen = false;
};

AdMediationService& Service() {
    return Runtime::Host().Service<AdMediationService>();
}

State& Current() {
    return Runtime::Get<State>();
}

// Asks the service as well as the flag, since it may have been initialized before the listener was
// added. A yes is remembered.
bool CanSendImmediately() {
    State& state = Current();
    if (!state.isReady && Service().IsInitialized()) {
        state.isReady = true;
    }
    return state.isReady;
}

void TryFlushPendingEvents() {
    if (CanSendImmediately()) {
        Current().pendingEvents.Open();
    }
}

void OnSdkInitialized(const AdMediationService::Configuration& configuration) {
    // After a failure the gate is not opened here, but the next TrackEvent asks IsInitialized
    // again.
    Current().isReady = configuration.isSuccess;
    if (configuration.isSuccess) {
        TryFlushPendingEvents();
    }
}

void RegisterCallbacks() {
    // The exchange sets the flag and tests its old value in one step, so repeated calls to
    // Initialize add one listener.
    if (!std::exchange(Current().callbacksRegistered, true)) {
        Service().AddInitListener(OnSdkInitialized);
    }
}

void TrackValue(const std::string& eventName, int value) {
    TrackEvent(eventName, {{ParameterNames::Value, std::to_string(value)}});
}

}  // namespace

void Initialize() {
    RegisterCallbacks();
    TryFlushPendingEvents();
}

void TrackEvent(const std::string& eventName, const Parameters& parameters) {
    if (eventName.empty()) {
        Log::Error("ApplovinEventManager.TrackEvent: eventName is null or empty.");
        return;
    }
    // Done before Pass, so that with a ready service the gate is already open for this event.
    Initialize();
    // The lambda owns copies, because it may run after the caller's references are gone.
    Current().pendingEvents.Pass(
        [event = PendingEvent{eventName, parameters}] { Service().TrackEvent(event.Name, event.Parameters); });
}

std::string ToAppLovinResourceType(ResourceType type) {
    const auto index = static_cast<size_t>(type);
    // A negative value wraps to a huge index in the cast, so this one test covers both ends.
    if (index >= ResourceTexts.size()) {
        throw std::out_of_range("type");
    }
    return ResourceTexts[index];
}

void SendEventOfRewardedAdOpportunity() {
    TrackEvent(EventNames::RewardedAdOpportunity);
}

void SendEventOfAdView() {
    TrackEvent(EventNames::AdView);
}

void SendEventOfAdClicked() {
    TrackEvent(EventNames::AdClicked);
}

void SendEventOfEnergyDepleted() {
    TrackEvent(EventNames::EnergyDepleted);
}

void SendEventOfUseProp() {
    TrackEvent(EventNames::UseProp);
}

void SendEventOfGameShopEnter() {
    TrackEvent(EventNames::GameShopEnter);
}

void SendEventOfAppOpen() {
    if (!std::exchange(Current().isSentAppOpen, true)) {
        TrackEvent(EventNames::AppOpen);
    }
}

void SendEventOfTutorialComplete() {
    // Kept in PlayerPrefs rather than in State, so that it outlasts the run.
    if (!IOUtility::PlayerPrefs::LoadEncryptedBool(PlayerPrefsKeys::TutorialCompleteSent)) {
        TrackEvent(EventNames::TutorialComplete);
        IOUtility::PlayerPrefs::SaveEncryptedBool(PlayerPrefsKeys::TutorialCompleteSent, true);
    }
}

void SendEventOfLevelStart(int level) {
    TrackValue(EventNames::LevelStart, level);
}

void SendEventOfLevelCompleted(int level) {
    TrackValue(EventNames::LevelComplete, level);
}

void SendEventOfVirtualResourceTransaction(ResourceType type, int amount) {
    // The type's text is looked up before TrackEvent runs, so an unknown type throws and nothing
    // is sent.
    TrackEvent(EventNames::VirtualResourceTransaction, {{ParameterNames::Value, std::to_string(amount)},
                                                        {ParameterNames::ResourceType, ToAppLovinResourceType(type)}});
}

void SendEventOfVirtualResourceTransaction(int amount) {
    TrackValue(EventNames::VirtualResourceTransaction, amount);
}

}  // namespace Cordial::RoverAvizuv::Analytics::ApplovinEventManager
