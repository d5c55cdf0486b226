#pragma once

#include "engine/animation/AnimationCurve.h"
#include "utility/core/MySettingsObject.h"

namespace Cordial {

enum class MyAnimationCurveType { Bounce, Notification, Scale };

/// The curves that the screens share. Each is an offset from the rest pose, so it ends at 0.
class MyAnimationCurves : public QuarryUtilities::MySettingsObject<MyAnimationCurves> {
public:
    struct Element {
        MyAnimationCurveType Type{};
        AnimationCurve Curve;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Check() const override;
    void Init() override { SetIsInitialized(true); }

    /// Null for a type without an element.
    const AnimationCurve* GetAnimationCurve(MyAnimationCurveType type) const;

private:
    std::vector<Element> elements;
};

}  // namespace Cordial
