/*
 * Sets whether the objects of both components are active when they awake.
 */
#include "game/debug/DebugObject.h"

#include "engine/scene/Runtime.h"
#include "platform/Host.h"

namespace Cordial {

REGISTER_COMPONENT(DebugObject);
REGISTER_COMPONENT(TestView);

void DebugObject::Awake() {
    Owner().SetActive(Runtime::Host().device.isDebugBuild);
}

}  // namespace Cordial
