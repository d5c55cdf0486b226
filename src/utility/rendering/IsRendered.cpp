/*
 * Listens to each renderer on the object and marks when the main camera sees one.
 */
#include "utility/rendering/IsRendered.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(IsRendered);

void IsRendered::Start() {
    const Ref<Camera> mainCamera = Camera::Main();
    for (Renderer* renderer : Owner().GetComponents<Renderer>()) {
        // Or-ing keeps the mark when another camera follows.
        renderer->seen.AddListener(*this, [this, mainCamera](Camera& camera) { isRendered |= &camera == mainCamera; });
    }
}

}  // namespace Cordial::QuarryUtilities
