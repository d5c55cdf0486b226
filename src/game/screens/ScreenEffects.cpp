/*
 * Plays short shared effects: two routines that switch an object on and animate its scale or alpha
 * until the time is up, and a tap sound.
 */
#include "game/screens/ScreenEffects.h"

#include "utility/easing/Easing.h"
#include "utility/feedback/AudioManager.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial::ScreenEffects {

using namespace QuarryUtilities;

Routine PopIn(Ref<SceneObject> object, float seconds) {
    // Set before the object is switched on, so that it does not appear at its old size first.
    object->SetLocalScale(Vec3(0));
    object->SetActive(true);
    co_await QBUtilities::ScalableFloatLerp(
        seconds, [&](float t) { object->SetLocalScale(Vec3(Easing::OutBack(t, StandardOvershoot))); });
}

Routine FadeInDecline(Ref<UGUIButton> button, float seconds) {
    button->Owner().SetActive(true);
    co_await QBUtilities::ScalableFloatLerp(
        seconds, [&](float t) { button->SetAlpha(DeclineAlpha * Clamp01(Easing::InQuad(t))); });
}

void PlayTapSound() {
    constexpr float Volume = 0.2f;
    AudioManager::Instance()->PlayOneShot("Tap", Volume, 1);
}

}  // namespace Cordial::ScreenEffects
