#include "framework/ads/conditions/Condition.h"

#include "engine/math/Random.h"
#include "framework/ads/AdManager.h"
#include "framework/user/UserDataManager.h"

namespace Cordial::RoverAvizuv::Conditions {

using Ads::AdManager;
using User::UserDataManager;

std::string Condition::ToString() const {
    return "RoverAvizuv.Conditions." + TypeName(typeid(*this));
}

CompositeCondition::CompositeCondition(std::vector<ConditionPtr> entries) : conditions(std::move(entries)) {
    std::erase(conditions, nullptr);
}

std::string CompositeCondition::ToString() const {
    std::string entries;
    for (const ConditionPtr& condition : conditions) {
        entries += (entries.empty() ? "" : ",") + condition->ToString();
    }
    return fmt::format("[{}({})]", TypeName(typeid(*this)), entries);
}

bool AllCondition::IsSatisfied() const {
    return std::ranges::all_of(conditions, &Condition::IsSatisfied);
}

bool AnyCondition::IsSatisfied() const {
    return std::ranges::any_of(conditions, &Condition::IsSatisfied);
}

NotCondition::NotCondition(ConditionPtr inner)
    : condition(inner ? std::move(inner) : std::make_shared<SatisfiedCondition>()) {}

std::string NotCondition::ToString() const {
    return fmt::format("[NotCondition{}]", condition->ToString());
}

ProbabilityCondition::ProbabilityCondition(float rate) : rate(Clamp01(rate)) {}

std::string ProbabilityCondition::ToString() const {
    return fmt::format("[ProbabilityCondition{}]", rate);
}

bool ProbabilityCondition::IsSatisfied() const {
    return rate > 0 && Random::Shared().Value() <= rate;
}

std::string CountCondition::ToString() const {
    return fmt::format("[CountCondition{}{}]", Calculator::ToMarkString(compare), count);
}

int PlayCountFromInstallCondition::Measure() const {
    return UserDataManager::Instance().GetTotalGames();
}

int PlayCountFromOpenCondition::Measure() const {
    return UserDataManager::Instance().GetCurrentGames();
}

int PlayCountFromLastInterstitialAdCondition::Measure() const {
    return UserDataManager::Instance().GetTotalGames() - AdManager::Instance().GetTotalGamesOnLastInterstitial();
}

std::string IntervalCondition::ToString() const {
    return fmt::format("[IntervalCondition{}{}]", Calculator::ToMarkString(compare), span.ToString());
}

TimeSpan IntervalFromInstallCondition::Measure() const {
    return UserDataManager::Instance().GetTimeSpanFromInstall();
}

TimeSpan IntervalFromOpenCondition::Measure() const {
    return FromSeconds(Time::Now());
}

TimeSpan IntervalFromLastInterstitialAdCondition::Measure() const {
    return AdManager::Instance().GetTimeSpanFromLastInterstitial();
}

TimeSpan IntervalFromLastRewardAdSuccessCondition::Measure() const {
    return AdManager::Instance().GetTimeSpanFromLastRewardSuccess();
}

}  // namespace Cordial::RoverAvizuv::Conditions
