/*
 * Turns a camera's settings and its object's pose into a View, on which the conversions between
 * world, viewport and screen are built. Enabling a camera enters it in the RenderWorld, where Main
 * looks first. PixelSize decides between the screen and a texture of the camera's own, and both
 * the aspect and the target texture follow from it.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "platform/Host.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Cordial {

REGISTER_COMPONENT(Camera);

namespace {

constexpr std::string_view MainTag = "MainCamera";

Camera* FirstMain(const std::vector<Camera*>& cameras) {
    const auto found = std::ranges::find_if(
        cameras, [](const Camera* camera) { return camera->IsEnabled() && camera->Owner().tag == MainTag; });
    return found == cameras.end() ? nullptr : *found;
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = FirstMain(Runtime::Get<RenderWorld>().Cameras());
    // While a scene wakes, something may ask before the camera's own turn has come.
    return main ? main : FirstMain(Scene::Current().FindComponents<Camera>());
}

void Camera::Describe(Fields& fields) {
    fields.Add("fieldOfView", fieldOfView).Add("orthographic", orthographic).Add("orthographicSize", orthographicSize);
    fields.Add("nearClip", nearClip).Add("farClip", farClip).Add("depth", depth).Add("layers", layers);
    fields.Add("clearsColor", clearsColor).Add("backgroundColor", backgroundColor).Add("targetSize", targetSize);
}

void Camera::OnEnable() {
    Runtime::Get<RenderWorld>().Add(*this);
}

void Camera::OnDisable() {
    Runtime::Get<RenderWorld>().Remove(*this);
}

const std::shared_ptr<Texture>& Camera::TargetTexture() {
    // Without a target this branch runs on each call and leaves both members null. The surface
    // goes along with the texture because it was built around the old one.
    if (!HasTarget() || !target || target->Size() != PixelSize()) {
        const glm::ivec2 size(PixelSize());
        targetSurface.reset();
        target = HasTarget() ? std::make_shared<Texture>(size.x, size.y) : nullptr;
    }
    return target;
}

Vec2 Camera::PixelSize() const {
    const Platform::Screen& screen = Runtime::Host().screen;
    // Neither side falls below 1, so the aspect never divides by zero; a target of 256.7 pixels
    // becomes 256.
    return HasTarget() ? glm::floor(targetSize) : glm::max(Vec2(screen.width, screen.height), 1.0f);
}

View Camera::CurrentView() const {
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    // On 1920 by 1080 pixels with a size of 5, the view reaches 5 up and 8.89 to the side.
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    const float angle = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
    return {Owner().Position(), Owner().Rotation(),
            orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                         : glm::perspectiveLH_NO(angle, aspect, nearClip, farClip),
            pixels};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const View view = CurrentView();
    // The matrix takes points measured from the camera, so its position comes off first.
    const Vec4 clip = view.ViewProjection() * Vec4(point - view.position, 1);
    // A point in the camera's own plane has no projection and is put at the viewport's centre.
    // Otherwise -1..1 becomes 0..1, so 0.5 turns into 0.75.
    const Vec2 across = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    return {across * 0.5f + 0.5f, view.Depth(point)};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const View view = CurrentView();
    return view.position + view.OffsetTo(Vec2(point), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const View view = CurrentView();
    const Vec2 viewport = point / view.pixelSize;
    const Vec3 start = view.OffsetTo(viewport, nearClip);
    // Taking the direction from the near to the far point serves both projections: perspective
    // rays spread, orthographic ones stay parallel.
    return {view.position + start, Normalized(view.OffsetTo(viewport, farClip) - start)};
}

}  // namespace Cordial
