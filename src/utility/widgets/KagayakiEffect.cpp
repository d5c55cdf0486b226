/*
 * Moves a strip across its rectangle by setting its horizontal anchors from a rate that runs over
 * time. The timed run belongs to one channel, so a reset stops it first, or it would move the
 * strip again.
 */
#include "utility/widgets/KagayakiEffect.h"

#include "engine/assets/Fields.h"

namespace Cordial {

namespace {

// In widths of the effect, from its left edge.
constexpr float SweepStart = -0.5f;
// A shaped rate of 0.5 puts the strip at 0.6.
constexpr float SweepEnd = 1.7f;

}  // namespace

REGISTER_COMPONENT(KagayakiEffect);

void KagayakiEffect::Describe(Fields& fields) {
    uGUIParts::Describe(fields);
    fields.Require("kagayakiRectTrans", kagayakiRectTrans);
}

void KagayakiEffect::ChangeKagayaki(float duration, const Wicker::Curve& curve) {
    sweep.Run(*this, duration, [this, curve](float rate) { UpdateKagayaki(curve, rate); });
}

void KagayakiEffect::ShowKagayaki(Vec2 size, float fillRate, float duration) {
    ChangeSize({size.x * fillRate, size.y});
    ChangeKagayaki(duration);
}

void KagayakiEffect::UpdateKagayaki(const Wicker::Curve& curve, float currentRate) {
    const float x = Lerp(SweepStart, SweepEnd, Wicker::Shape(curve, currentRate));
    RectTransform& strip = *kagayakiRectTrans;
    // Both x anchors are equal, so the strip moves without being stretched.
    strip.SetAnchors({x, strip.AnchorMin().y}, {x, strip.AnchorMax().y});
    strip.SetAnchoredPosition(Vec2(0));
}

void KagayakiEffect::ResetPos() {
    sweep.Stop();
    UpdateKagayaki({}, 0);
}

}  // namespace Cordial
