/*
 * Keeps the lists of cameras and renderers and, in the visibility phase, tells renderers that have
 * listeners which cameras see them.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CreationOrder.h"
#include "engine/scene/Runtime.h"

namespace Cordial {

RenderWorld::RenderWorld() {
    // The callback captures `this`, so the object has to stay at its address for as long as the
    // phase can run.
    Runtime::Current().On(Phase::Visibility, [this] { ReportVisibility(); });
}

void RenderWorld::Add(Camera& camera) {
    InsertInCreationOrder(cameras, camera);
}

void RenderWorld::Remove(Camera& camera) {
    std::erase(cameras, &camera);
}

void RenderWorld::Add(Renderer& renderer) {
    InsertInCreationOrder(renderers, renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    std::erase(renderers, &renderer);
}

void RenderWorld::ReportVisibility() const {
    // Gathered first, because a listener may switch cameras and renderers on and off.
    std::vector<std::pair<Ref<Renderer>, Ref<Camera>>> sightings;
    for (Renderer* renderer : renderers) {
        // Spares the bounds tests against every camera when nobody would hear the result.
        if (!renderer->seen.HasListeners()) {
            continue;
        }
        for (Camera* camera : cameras) {
            if (renderer->IsVisibleTo(*camera)) {
                sightings.emplace_back(renderer, camera);
            }
        }
    }
    for (const auto& [renderer, camera] : sightings) {
        // Tested again right before the call, because an earlier listener may have left either
        // reference empty.
        if (renderer && camera) {
            renderer->seen.Invoke(*camera);
        }
    }
}

}  // namespace Cordial
