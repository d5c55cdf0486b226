/*
 * Opens and closes a dialog with two routines at a time, one for the alpha of the dimming panel
 * and one for the window itself. Show activates the objects before it starts the routines. Hide
 * deactivates them when the window's animation completes and then raises OnHideAnimationEnd, which
 * DialogDisplayer awaits before it pools the dialog.
 */
#include "utility/dialogs/Dialog.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(Dialog, "QuarryUtilities.Dialog");
REGISTER_COMPONENT(DialogPool);

void Dialog::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("panel", panel);
    fields.Add("showAnimationTime", showAnimationTime).Add("hideAnimationTime", hideAnimationTime);
}

void Dialog::Awake() {
    // A new instance stays out of sight until Show.
    Container().SetActive(false);
    showAnimation = UIAnimation([](UIParts& parts, float t) {
        constexpr float StartScale = 0.5f;
        constexpr float Overshoot = 3;
        // OutBack runs past 1 before it settles, and a clamped interpolation would cut that spring
        // off. The scale is 0.5 at t = 0 and 1 at t = 1.
        parts.Owner().SetLocalScale(Vec3(LerpUnclamped(StartScale, 1.0f, Easing::OutBack(t, Overshoot))));
    });
}

void Dialog::Show() {
    panel->Owner().SetActive(true);
    Container().SetActive(true);
    // The last Hide may have left a reused dialog faded out.
    SetAlpha(1);
    const UIAnimation dim = UIAnimationUtil::AlphaControlAnimation(0, panel->DefaultAlpha(), EaseType::InQuad);
    // Dimming takes half as long as the spring: 0.25 s against 0.5 s with the default time.
    StartRoutine(dim.GetAnimation(*panel, showAnimationTime / 2));
    StartRoutine(
        showAnimation.GetAnimation(*this, showAnimationTime).OnCompleted([this] { OnShowAnimationEnd.Invoke(); }));
}

void Dialog::Hide() {
    const UIAnimation clear = UIAnimationUtil::AlphaControlAnimation(panel->DefaultAlpha(), 0, EaseType::OutQuad);
    StartRoutine(clear.GetAnimation(*panel, showAnimationTime / 2));
    StartRoutine(hideAnimation.GetAnimation(*this, hideAnimationTime).OnCompleted([this] {
        // Both are switched off before the event, so a listener that returns the dialog to its
        // pool hands back an inactive one.
        panel->Owner().SetActive(false);
        Container().SetActive(false);
        OnHideAnimationEnd.Invoke();
    }));
}

}  // namespace Cordial::QuarryUtilities
