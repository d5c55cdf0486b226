/*
 * Builds the conditions that decide whether an ad may be shown and hands each back as a shared
 * pointer to const, so results can be nested and one can serve several rules. Nothing is measured
 * here: counts, times and chance are looked up when IsSatisfied is called. The default rule for
 * interstitials is composed from the same functions.
 */
#include "framework/ads/conditions/ConditionFactory.h"

namespace Cordial::RoverAvizuv::Conditions {
namespace ConditionFactory {

ConditionPtr Satisfied() {
    return std::make_shared<SatisfiedCondition>();
}

ConditionPtr NonSatisfied() {
    return std::make_shared<NonSatisfiedCondition>();
}

ConditionPtr All(std::vector<ConditionPtr> conditions) {
    return std::make_shared<AllCondition>(std::move(conditions));
}

ConditionPtr Any(std::vector<ConditionPtr> conditions) {
    return std::make_shared<AnyCondition>(std::move(conditions));
}

ConditionPtr Not(ConditionPtr condition) {
    return std::make_shared<NotCondition>(std::move(condition));
}

ConditionPtr Probability(float rate) {
    return std::make_shared<ProbabilityCondition>(rate);
}

// The function runs on each IsSatisfied call, so whatever it refers to must outlive the condition.
// An empty one makes that call throw std::bad_function_call.
ConditionPtr Wrapped(std::function<bool()> func) {
    return std::make_shared<WrappedCondition>(std::move(func));
}

// The measured count is the left operand: with 3 and GreaterThanOrEqualTo, two plays fail and
// three hold.
ConditionPtr PlayCountFromInstall(int count, CompareOperation compare) {
    return std::make_shared<PlayCountFromInstallCondition>(count, compare);
}

ConditionPtr PlayCountFromOpen(int count, CompareOperation compare) {
    return std::make_shared<PlayCountFromOpenCondition>(count, compare);
}

ConditionPtr PlayCountFromLastInterstitialAd(int count, CompareOperation compare) {
    return std::make_shared<PlayCountFromLastInterstitialAdCondition>(count, compare);
}

ConditionPtr IntervalFromInstall(Interval interval, CompareOperation compare) {
    return std::make_shared<IntervalFromInstallCondition>(interval.span, compare);
}

ConditionPtr IntervalFromOpen(Interval interval, CompareOperation compare) {
    return std::make_shared<IntervalFromOpenCondition>(interval.span, compare);
}

ConditionPtr IntervalFromLastInterstitialAd(Interval interval, CompareOperation compare) {
    return std::make_shared<IntervalFromLastInterstitialAdCondition>(interval.span, compare);
}

ConditionPtr IntervalFromLastRewardAdSuccess(Interval interval, CompareOperation compare) {
    return std::make_shared<IntervalFromLastRewardAdSuccessCondition>(interval.span, compare);
}

}  // namespace ConditionFactory

ConditionPtr DefaultConditionFactory::CreateDefaultConditionToShowInterstitalAds() {
    using namespace ConditionFactory;
    constexpr float QuietSeconds = 10;
    // Both waits must be over. With the last interstitial 12 seconds back and the last reward 4
    // seconds back, 12 >= 10 holds but 4 >= 10 does not, so the answer is no; exactly 10 is
    // enough.
    return All({IntervalFromLastInterstitialAd(QuietSeconds, CompareOperation::GreaterThanOrEqualTo),
                IntervalFromLastRewardAdSuccess(QuietSeconds, CompareOperation::GreaterThanOrEqualTo)});
}

}  // namespace Cordial::RoverAvizuv::Conditions
