#pragma once

#include "framework/ads/conditions/Condition.h"

namespace Cordial::RoverAvizuv::Conditions {

/// The vocabulary in which a placement's rule is written.
namespace ConditionFactory {

/// A span, or plain seconds.
struct Interval {
    Interval(UnityTimeSpan span) : span(span) {}
    Interval(float seconds) : span(UnityTimeSpan::CreateFromTotalSeconds(seconds)) {}

    UnityTimeSpan span;
};

ConditionPtr Satisfied();
ConditionPtr NonSatisfied();
ConditionPtr All(std::vector<ConditionPtr> conditions);
ConditionPtr Any(std::vector<ConditionPtr> conditions);
ConditionPtr Not(ConditionPtr condition);
ConditionPtr Probability(float rate);
ConditionPtr Wrapped(std::function<bool()> func);

ConditionPtr PlayCountFromInstall(int count, CompareOperation compare);
ConditionPtr PlayCountFromOpen(int count, CompareOperation compare);
ConditionPtr PlayCountFromLastInterstitialAd(int count, CompareOperation compare);

ConditionPtr IntervalFromInstall(Interval interval, CompareOperation compare);
ConditionPtr IntervalFromOpen(Interval interval, CompareOperation compare);
ConditionPtr IntervalFromLastInterstitialAd(Interval interval, CompareOperation compare);
ConditionPtr IntervalFromLastRewardAdSuccess(Interval interval, CompareOperation compare);

}  // namespace ConditionFactory

/// The rules that hold until a game sets its own.
namespace DefaultConditionFactory {

ConditionPtr CreateDefaultConditionToShowInterstitalAds();

}  // namespace DefaultConditionFactory

}  // namespace Cordial::RoverAvizuv::Conditions
