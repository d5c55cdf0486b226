#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Cordial::QuarryUtilities {
class UGUIButton;
}

/// The touches of motion and sound that the screens share.
namespace Cordial::ScreenEffects {

inline constexpr float DeclineAlpha = 0.5f;

/// Switches the object on and grows it from nothing, a little beyond its size and back.
Routine PopIn(Ref<SceneObject> object, float seconds);
/// Switches a button that declines an offer on, and fades it in as far as DeclineAlpha.
Routine FadeInDecline(Ref<QuarryUtilities::UGUIButton> button, float seconds);
void PlayTapSound();

}  // namespace Cordial::ScreenEffects
