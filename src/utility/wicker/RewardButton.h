#pragma once

#include "utility/widgets/AppealButton.h"

namespace Cordial::Wicker {

/// A button for a rewarded video, which is grey and shows a spinner until there is one.
class RewardButton : public AppealButton {
public:
    void Describe(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    void StartLoading();
    void OnLoadCompleted();
    void HideButton();

    bool CanShowReward = true;

protected:
    /// False in a build without a source of videos.
    virtual bool IsVideoLoaded() const;

private:
    Routine Loading();
    void ShowReady(bool isReady);

    Color onColor{0.6560578f, 0, 1, 1};
    Color onShadowColor{0.2755907f, 0, 0.5f, 1};
    Color offColor{0.6415094f, 0.6415094f, 0.6415094f, 1};
    Color offShadowColor{0.2641509f, 0.2641509f, 0.2641509f, 1};
    Ref<RectTransform> loadingIndicatorIcon;
    Ref<RectTransform> movieIcon;
    RoutineHandle loading;
};

}  // namespace Cordial::Wicker
