#include "game/camera/CameraSettings.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"

namespace Cordial {

REGISTER_COMPONENT(CameraSettings);

void CameraSettings::Describe(Fields& fields) {
    fields.Add("angleX", angleX).Add("distanceZ", distanceZ).Add("fieldOfView", fieldOfView);
    fields.Add("minFOVCanvasX", minFOVCanvasX).Require("camera", camera);
}

void CameraSettings::Start() {
    if (const Ref<UIManager> ui = UIManager::Existing()) {
        ui->canvasResized.AddListener(*this, [this] { Refresh(); });
    }
}

void CameraSettings::Refresh() {
    camera->fieldOfView = FittedFieldOfView();
    Owner().SetLocalEulerAngles({angleX, 0, 0});
    GetCameraTf().SetLocalPosition({Vec2(GetCameraTf().LocalPosition()), distanceZ});
}

SceneObject& CameraSettings::GetCameraTf() const {
    return camera->Owner();
}

float CameraSettings::FittedFieldOfView() const {
    const Ref<UIManager> ui = UIManager::Existing();
    if (!ui || ui->ReferenceCoefX == UIManager::Unmeasured) {
        return fieldOfView;
    }
    const float widened = fieldOfView * minFOVCanvasX / ui->CanvasSize.x;
    const auto limit = static_cast<float>(MyGameManager::Instance()->MaxCameraFOV);
    // The limit is a remote value, and one that is not positive would leave nothing in view.
    return widened < fieldOfView || limit <= 0 ? fieldOfView : std::min(widened, limit);
}

}  // namespace Cordial
