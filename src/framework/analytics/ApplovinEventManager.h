#pragma once

#include <map>
#include <string>

namespace Cordial::RoverAvizuv::Analytics::ApplovinEventManager {

// Game events for the ad mediation's own tracking. They wait, in order, until it has started.

enum class ResourceType { Coins, Gems, Energy, Hearts, XP, Tokens, Keys, Materials, Tickets, Other };

using Parameters = std::map<std::string, std::string>;

/// An event that waits for the service, with its own copy of the parameters.
struct PendingEvent {
    std::string Name;
    std::map<std::string, std::string> Parameters;
};

namespace EventNames {
inline constexpr const char* RewardedAdOpportunity = "rewarded_ad_opportunity";
inline constexpr const char* AdView = "ad_view";
inline constexpr const char* AdClicked = "ad_clicked";
inline constexpr const char* AppOpen = "app_open";
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelComplete = "level_complete";
inline constexpr const char* VirtualResourceTransaction = "virtual_resource_transaction";
inline constexpr const char* TutorialComplete = "tutorial_complete";
inline constexpr const char* EnergyDepleted = "energy_depleted";
inline constexpr const char* UseProp = "use_prop";
inline constexpr const char* GameShopEnter = "game_shop_enter";
}  // namespace EventNames

namespace ParameterNames {
inline constexpr const char* Value = "value";
inline constexpr const char* ResourceType = "resource_type";
}  // namespace ParameterNames

namespace PlayerPrefsKeys {
inline constexpr const char* TutorialCompleteSent = "ApplovinEventManager_TutorialCompleteSent";
}  // namespace PlayerPrefsKeys

/// Before the first scene.
void Initialize();
void TrackEvent(const std::string& eventName, const Parameters& parameters = {});
/// Throws a std::out_of_range for a value without a name.
std::string ToAppLovinResourceType(ResourceType type);

void SendEventOfRewardedAdOpportunity();
void SendEventOfAdView();
void SendEventOfAdClicked();
void SendEventOfEnergyDepleted();
void SendEventOfUseProp();
void SendEventOfGameShopEnter();
/// Once in a run.
void SendEventOfAppOpen();
/// Once for an installation.
void SendEventOfTutorialComplete();
void SendEventOfLevelStart(int level);
void SendEventOfLevelCompleted(int level);
void SendEventOfVirtualResourceTransaction(ResourceType type, int amount);
void SendEventOfVirtualResourceTransaction(int amount);

}  // namespace Cordial::RoverAvizuv::Analytics::ApplovinEventManager
