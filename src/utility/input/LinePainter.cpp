#include "utility/input/LinePainter.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "utility/input/SwipeGetter.h"
#include "utility/rendering/CustomLine.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(LinePainter);

void LinePainter::Describe(Fields& fields) {
    fields.Add("maxLineLength", MaxLineLength).Add("nearDistanceThreshold", nearDistanceThreshold);
}

void LinePainter::Awake() {
    Line = GetComponent<CustomLine>();
    mainCamera = Camera::Main();
    cameraDistance = {0, 0, Owner().Position().z - mainCamera->Owner().Position().z};
}

void LinePainter::Start() {
    SwipeGetter& input = *SwipeGetter::Instance();
    input.onTouchStart.AddListener(*this, [this](Vec2 position) { OnTouchStart(position); });
    input.onTouching.AddListener(*this, [this](Vec2 position) { OnTouching(position); });
    input.onTouchEnd.AddListener(*this, [this](Vec2 position) { OnTouchEnd(position); });
}

void LinePainter::Init() {
    Line->RemoveAll(true);
}

void LinePainter::OnTouchStart(Vec2 /*position*/) {
    Init();
    IsDrawing = true;
    OnDrawStart.Invoke();
}

void LinePainter::OnTouching(Vec2 position) {
    if (!IsDrawing) {
        return;
    }
    const Vec3 point = Owner().ToLocal(mainCamera->ScreenToWorldPoint(Vec3(position, 0) + cameraDistance));
    if (Line->PointCount() > 0 && IsNearPoint(point, Line->LastPoint())) {
        return;
    }
    Line->AddLastPoint(point, false, true);
    while (Line->PointCount() > 1 && Line->Length() > MaxLineLength) {
        Line->RemoveFirstPoint(false);
    }
    Line->Refresh();
}

void LinePainter::OnTouchEnd(Vec2 /*position*/) {
    IsDrawing = false;
    OnDrawEnd.Invoke();
}

}  // namespace Cordial::QuarryUtilities
