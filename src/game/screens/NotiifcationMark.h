#pragma once

#include "engine/animation/Tween.h"
#include "utility/ui/UGUIImage.h"
#include "utility/wicker/uGUIParts.h"

namespace Cordial {

/// A badge that hops and wiggles on a button. It does not watch its condition: each Show asks anew.
class NotiifcationMark : public Wicker::uGUIParts {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override { Hide(); }
    void Show() override;
    void Hide() override;

    void SetCondition(std::function<bool()> value) { condition = std::move(value); }
    bool IsShow() const { return condition && condition(); }

private:
    Routine HopAndWiggle();

    Ref<QuarryUtilities::UGUIImage> baseImage;  ///< Its object, a child, is what is shown and hidden.
    Ref<QuarryUtilities::UGUIImage> markImage;
    std::function<bool()> condition;
    bool isAnimating = false;
    Vec2 originalLocalPos{};
    Sequence wiggle;
};

}  // namespace Cordial
