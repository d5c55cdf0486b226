#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

/// The touches of motion and sound that the screens share.
namespace Cordial::ScreenEffects {

/// Switches the object on and grows it from nothing, a little beyond its size and back.
Routine PopIn(Ref<SceneObject> object, float seconds);
void PlayTapSound();

}  // namespace Cordial::ScreenEffects
