#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Event.h"

namespace Cordial::QuarryUtilities {

/// Names a tuning value. While it has no members, assets give a number.
enum class AdjustmentValueName {};

/// A tuning value of any type.
class IAdjustmentValue {
public:
    enum class MagnificationType { multiply, addition };

    virtual ~IAdjustmentValue() = default;

    virtual AdjustmentValueName Name() const = 0;
    virtual void Init() = 0;
    virtual void LevelUp() = 0;
};

/// An int or a float that steps from its first value towards a limit.
template <class T>
class BaseAdjustmentValue : public IAdjustmentValue {
public:
    virtual void Describe(Fields& fields) {
        fields.Add("name", name).Add("firstValue", firstValue).Add("limitValue", limitValue);
        fields.Add("magnification", magnification).Add("magnificationType", magnificationType);
    }

    AdjustmentValueName Name() const override { return name; }
    void Init() override { CurrentValue = firstValue; }
    void LevelUp() override { OnLevelUp().Invoke(CurrentValue); }
    Event<T>& OnLevelUp() const { return *onLevelUp; }

    T CurrentValue{};

protected:
    /// True when the limit stopped it.
    bool Step() {
        const T next = magnificationType == MagnificationType::multiply ? Multiplied() : Added();
        const bool isAtLimit = firstValue < limitValue ? next >= limitValue : next < limitValue;
        CurrentValue = isAtLimit ? limitValue : next;
        return isAtLimit;
    }

    T Multiplied() const { return Narrow(static_cast<float>(CurrentValue) * magnification); }

    T firstValue{};
    T limitValue{};
    float magnification = 1.1f;  ///< The factor or the addend of one step.

private:
    T Added() const { return Narrow(static_cast<double>(CurrentValue) + Narrow(magnification)); }

    static T Narrow(double value) {
        if constexpr (std::integral<T>) {
            return Saturate<T>(value);
        } else {
            return static_cast<T>(value);
        }
    }

    AdjustmentValueName name{};
    MagnificationType magnificationType = MagnificationType::multiply;
    std::shared_ptr<Event<T>> onLevelUp = std::make_shared<Event<T>>();  ///< Apart, since an event cannot be moved.
};

/// Takes one step for every so many points.
template <class T>
class BaseAdjustmentValueByScore : public BaseAdjustmentValue<T> {
public:
    void Describe(Fields& fields) override {
        BaseAdjustmentValue<T>::Describe(fields);
        fields.Add("intervalScore", intervalScore);
    }

    void LevelUp() override {
        this->Step();
        BaseAdjustmentValue<T>::LevelUp();
    }

    void UpdateAdjustmentValue(int totalScore) {
        this->CurrentValue = this->firstValue;
        for (auto steps = intervalScore == 0 ? 0 : std::int64_t{totalScore} / intervalScore; steps > 0; --steps) {
            LevelUp();
        }
    }

private:
    int intervalScore = 10;
};

using IntAdjustmentValueByScore = BaseAdjustmentValueByScore<int>;
using FloatAdjustmentValueByScore = BaseAdjustmentValueByScore<float>;

/// Takes one step for every so many seconds, until it reaches its limit.
class AdjustmentValueByGameTime : public BaseAdjustmentValue<float> {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void LevelUp() override;

    void Start() { canLevelUp = true; }
    /// Jumps to the limit.
    void Stop();
    void Update();

private:
    bool autoStart = true;
    float levelupIntervalTime = 1;
    float elapsedTime = 0;
    bool canLevelUp = false;
};

/// Takes a step when it is told to, and always multiplies.
class AdjustmentValueByTrigger : public BaseAdjustmentValue<int> {
public:
    void LevelUp() override;
};

}  // namespace Cordial::QuarryUtilities
