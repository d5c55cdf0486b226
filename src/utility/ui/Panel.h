#pragma once

#include "utility/ui/UIAnimation.h"
#include "utility/ui/Window.h"

namespace Cordial::QuarryUtilities {

/// A screen that fades in and out. Its own object stays active: only its background and its container are switched.
class Panel : public Window {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    virtual void SetAnimation();

    // These stop every routine that runs on this component.
    virtual void Activate();
    virtual void Deactivate();
    /// At once, without the hide animation, as a window that makes way for another.
    void Hide();

protected:
    bool activeOnAwake = false;
    float showAnimationTime = 0.5f;
    float hideAnimationTime = 0.2f;
    UIAnimation showAnimation;
    UIAnimation hideAnimation;

private:
    Routine FadeAway(Ref<UIParts> part, Ref<SceneObject> object);
};

}  // namespace Cordial::QuarryUtilities
