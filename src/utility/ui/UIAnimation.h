#pragma once

#include "utility/easing/Easing.h"
#include "utility/routines/MyCoroutine.h"

namespace Cordial::QuarryUtilities {

class UIParts;

/// How a part looks at each moment of a fade or a pop, for progress from 0 to 1.
class UIAnimation {
public:
    UIAnimation() = default;
    explicit UIAnimation(Action<UIParts&, float> logic) : logic(std::move(logic)) {}

    /// In game time. Nothing runs until it is started.
    MyCoroutine GetAnimation(UIParts& parts, float duration) const;

private:
    Action<UIParts&, float> logic;
};

/// The ready-made animations. All but AlphaControlAnimation are made once and shared.
namespace UIAnimationUtil {

/// From transparent to the part's default alpha.
UIAnimation DefaultShowAnimation();
UIAnimation DefaultHideAnimation();
UIAnimation AlphaControlAnimation(float startAlpha, float endAlpha, EaseType ease);
/// Fades in while it grows to unit scale.
UIAnimation PopUpAnimation();

}  // namespace UIAnimationUtil

}  // namespace Cordial::QuarryUtilities
