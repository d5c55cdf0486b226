#pragma once

#include "engine/scene/Component.h"
#include "utility/core/RegisterParameter.h"

namespace Cordial {

namespace QuarryUtilities {
class AbstractUGUIText;
class MomentParticle;
class UGUIImage;
}  // namespace QuarryUtilities

/// Fills a little with every cleared level; at 100% its present flies off. A full gauge stays saved as full, and so
/// owes its reward, until the reward has been given or declined.
class StageClearPointGauge : public Component {
public:
    static constexpr int Max = 100;

    void Describe(Fields& fields) override;
    void Awake() override;

    int CurrentPoint() const { return std::clamp(stageClearPoint.GetValue(), 0, Max); }
    bool IsFull() const { return CurrentPoint() == Max; }
    void Refresh() { Refresh(CurrentPoint()); }
    /// Shows these points, which may be fewer than are saved while a fill is still to be shown.
    void Refresh(int shown);
    void HideText();
    /// Saves at once, and answers the points from before. Points beyond the maximum are dropped.
    int SavePoints(int value);
    /// A fill to the maximum ends with the present's flight.
    RoutineHandle ShowPoints(int start, int end);
    RoutineHandle AddPoint(int value);
    /// The gauge is shown emptied. What it owes is still saved.
    void OnFullPoint();
    /// The reward that the full gauge owed has been given or declined.
    void Empty();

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
