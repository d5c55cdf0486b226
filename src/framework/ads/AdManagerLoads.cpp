#include "framework/ads/AdManager.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/DefaultEventKeys.h"
#include "framework/core/ApplicationStatusDetector.h"
#include "framework/core/MonoBehaviourExtensions.h"

// The load queue. Every wait is real time, so a paused game goes on loading.

namespace Cordial::RoverAvizuv::Ads {

using Analytics::AnalyticsManager;
namespace Keys = Analytics::DefaultEventKeys;

void AdManager::LoadBanner() {
    QueueLoad(loadPriorityBanner, [this] { adMediation->LoadBanner(bannerPosition); });
}

void AdManager::LoadInterstitial() {
    QueueLoad(loadPriorityInterstitial, [this] {
        adMediation->LoadInterstitial();
        AnalyticsManager::Instance().SendEvent(Keys::StartToLoadInterstitialAdKey);
    });
}

void AdManager::LoadRewardedAd() {
    QueueLoad(loadPriorityReward, [this] {
        adMediation->LoadRewardedAd();
        AnalyticsManager::Instance().SendEvent(Keys::StartToLoadRewardAdKey);
    });
}

void AdManager::LoadAppOpenAd() {
    QueueLoad(loadPriorityAppOpen, [this] { adMediation->LoadAppOpenAd(); });
}

void AdManager::QueueLoad(int priority, Action<> load) {
    AdLoadQueue.Push(Collections::PriorityAction::Create(priority, std::move(load)));
}

void AdManager::AdLoadCorutine() {
    if (AdLoadQueue.Any()) {
        const Collections::PriorityAction request = AdLoadQueue.Dequeue();
        if (adMediation) {
            Guarded(*this, request.Action);
        }
    }
    // Always a wait, so that an interval of zero cannot recurse without end.
    ApplicationStatusDetector::Instance().StartRoutine(
        DoAfterSecondsRealtimeCoroutine(intervalAdLoadCorutine.ToTotalSeconds(), [this] { AdLoadCorutine(); }));
}

void AdManager::Rerequest(const UnityTimeSpan& wait, void (AdManager::*load)()) {
    DoAfterSecondsRealtime(ApplicationStatusDetector::Instance(), wait.ToTotalSeconds(), std::bind_front(load, this));
}

}  // namespace Cordial::RoverAvizuv::Ads
