#pragma once

#include "framework/values/Calculator.h"
#include "framework/values/UnityTimeSpan.h"

#include <functional>
#include <memory>
#include <vector>

namespace Cordial::RoverAvizuv::Conditions {

/// Decides whether an ad may be shown right now. It never changes, so placements and composites can share it.
class Condition {
public:
    virtual ~Condition() = default;

    virtual std::string ToString() const;
    virtual bool IsSatisfied() const = 0;
};

using ConditionPtr = std::shared_ptr<const Condition>;
using CompareOperation = Calculator::CompareOperation;

/// Always holds.
class SatisfiedCondition final : public Condition {
public:
    bool IsSatisfied() const override { return true; }
};

/// Never holds.
class NonSatisfiedCondition final : public Condition {
public:
    bool IsSatisfied() const override { return false; }
};

/// Asks its entries in order, and no further than it needs to. Null entries are left out.
class CompositeCondition : public Condition {
public:
    explicit CompositeCondition(std::vector<ConditionPtr> entries);

    std::string ToString() const override;

protected:
    std::vector<ConditionPtr> conditions;
};

/// Holds unless an entry does not.
class AllCondition final : public CompositeCondition {
public:
    using CompositeCondition::CompositeCondition;
    bool IsSatisfied() const override;
};

/// Holds when an entry does.
class AnyCondition final : public CompositeCondition {
public:
    using CompositeCondition::CompositeCondition;
    bool IsSatisfied() const override;
};

/// The opposite of another; of none, it never holds.
class NotCondition final : public Condition {
public:
    explicit NotCondition(ConditionPtr inner);

    std::string ToString() const override;
    bool IsSatisfied() const override { return !condition->IsSatisfied(); }

private:
    ConditionPtr condition;
};

/// Holds by chance, drawn anew for every question.
class ProbabilityCondition final : public Condition {
public:
    explicit ProbabilityCondition(float rate);

    std::string ToString() const override;
    bool IsSatisfied() const override;

private:
    float rate;
};

/// Asks a function.
class WrappedCondition final : public Condition {
public:
    explicit WrappedCondition(std::function<bool()> func) : func(std::move(func)) {}

    bool IsSatisfied() const override { return func(); }

private:
    std::function<bool()> func;
};

/// Compares a number of plays, on the left, with a threshold.
class CountCondition : public Condition {
public:
    CountCondition(int count, CompareOperation compare) : count(count), compare(compare) {}

    std::string ToString() const override;
    bool IsSatisfied() const override { return Calculator::Calculate(Measure(), compare, count); }

private:
    virtual int Measure() const = 0;

    int count;
    CompareOperation compare;
};

class PlayCountFromInstallCondition final : public CountCondition {
    using CountCondition::CountCondition;
    int Measure() const override;
};

class PlayCountFromOpenCondition final : public CountCondition {
    using CountCondition::CountCondition;
    int Measure() const override;
};

class PlayCountFromLastInterstitialAdCondition final : public CountCondition {
    using CountCondition::CountCondition;
    int Measure() const override;
};

/// Compares a length of time, on the left, with a threshold.
class IntervalCondition : public Condition {
public:
    IntervalCondition(UnityTimeSpan span, CompareOperation compare) : span(span), compare(compare) {}

    std::string ToString() const override;
    bool IsSatisfied() const override { return Calculator::Calculate(Measure(), compare, span.ToTimeSpan()); }

private:
    virtual TimeSpan Measure() const = 0;

    UnityTimeSpan span;
    CompareOperation compare;
};

class IntervalFromInstallCondition final : public IntervalCondition {
    using IntervalCondition::IntervalCondition;
    TimeSpan Measure() const override;
};

/// The only one that measures game time, which stands still in a pause.
class IntervalFromOpenCondition final : public IntervalCondition {
    using IntervalCondition::IntervalCondition;
    TimeSpan Measure() const override;
};

class IntervalFromLastInterstitialAdCondition final : public IntervalCondition {
    using IntervalCondition::IntervalCondition;
    TimeSpan Measure() const override;
};

class IntervalFromLastRewardAdSuccessCondition final : public IntervalCondition {
    using IntervalCondition::IntervalCondition;
    TimeSpan Measure() const override;
};

}  // namespace Cordial::RoverAvizuv::Conditions
