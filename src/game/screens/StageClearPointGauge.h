#pragma once

#include "engine/scene/Component.h"
#include "utility/core/RegisterParameter.h"

namespace Cordial {

namespace QuarryUtilities {
class AbstractUGUIText;
class MomentParticle;
class UGUIImage;
}  // namespace QuarryUtilities

/// Fills a little with every cleared level; at 100% its present flies off and it starts again.
class StageClearPointGauge : public Component {
public:
    static constexpr int Max = 100;

    void Describe(Fields& fields) override;
    void Awake() override;

    int CurrentPoint() const { return std::clamp(stageClearPoint.GetValue(), 0, Max); }
    void Refresh();
    void HideText();
    /// Saves at once, so a fill that is cut off loses nothing. Points beyond the maximum are dropped.
    RoutineHandle AddPoint(int value);
    void OnFullPoint();

    Event<> OnFullPointEvent;

private:
    Routine Fill(int start, int end);
    Routine SendPresentOff();

    Ref<QuarryUtilities::UGUIImage> gaugeImage;
    Ref<QuarryUtilities::UGUIImage> gaugeImageFull;  ///< The present.
    Ref<QuarryUtilities::AbstractUGUIText> text;
    Ref<QuarryUtilities::MomentParticle> particle;
    QuarryUtilities::RegisterIntParameter stageClearPoint{"StageClearPoint", 0};
    Vec2 presentHome{};
};

}  // namespace Cordial
