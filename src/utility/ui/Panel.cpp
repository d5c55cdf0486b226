/*
 * Shows and hides a background and a container side by side, with one animation routine for each.
 * Showing switches the objects on before the fade, while hiding switches each off after its own
 * fade.
 */
#include "utility/ui/Panel.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(Panel);

void Panel::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Add("activeOnAwake", activeOnAwake);
    fields.Add("showAnimationTime", showAnimationTime).Add("hideAnimationTime", hideAnimationTime);
}

void Panel::Awake() {
    image->Owner().SetActive(activeOnAwake);
    Container().SetActive(activeOnAwake);
    SetAnimation();
}

void Panel::SetAnimation() {
    showAnimation = UIAnimationUtil::DefaultShowAnimation();
    hideAnimation = UIAnimationUtil::DefaultHideAnimation();
}

void Panel::Activate() {
    // Drops a fade-out that is still running, whose last step would otherwise switch off what is
    // shown here.
    StopAllRoutines();
    Container().SetActive(true);
    image->Owner().SetActive(true);
    StartRoutine(showAnimation.GetAnimation(*image, showAnimationTime));
    // Animating the panel itself drives the container's alpha, since Window sends alpha to its
    // group; the image needs its own routine.
    StartRoutine(showAnimation.GetAnimation(*this, showAnimationTime));
}

void Panel::Deactivate() {
    StopAllRoutines();
    StartRoutine(FadeAway(image, image->Owner()));
    StartRoutine(FadeAway(this, Container()));
}

void Panel::Hide() {
    StopAllRoutines();
    image->Owner().SetActive(false);
    Container().SetActive(false);
}

Routine Panel::FadeAway(Ref<UIParts> part, Ref<SceneObject> object) {
    co_await hideAnimation.GetAnimation(*part, hideAnimationTime);
    object->SetActive(false);
}

}  // namespace Cordial::QuarryUtilities
