#pragma once

#include "utility/wicker/uGUIParts.h"

namespace Cordial {

/// A strip of shine that sweeps across its rectangle from left to right.
class KagayakiEffect : public Wicker::uGUIParts {
public:
    void Describe(Fields& fields) override;

    void ChangeKagayaki(float duration, const Wicker::Curve& curve = {});
    void ShowKagayaki(float duration) { ChangeKagayaki(duration); }
    /// Sweeps the filled part of a bar of the given size.
    void ShowKagayaki(Vec2 size, float fillRate, float duration);
    void UpdateKagayaki(const Wicker::Curve& curve, float currentRate);
    void ResetPos();

private:
    Ref<RectTransform> kagayakiRectTrans;
    Wicker::Channel sweep;
};

}  // namespace Cordial
