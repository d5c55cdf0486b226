/*
 * Edits a list of points and copies it to a line renderer on demand. Point changes touch only the
 * list until Refresh runs, so a caller can make several edits with isRefresh false and refresh
 * once at the end. Colour, alpha and width bypass the list and go straight to the renderer.
 */
#include "utility/rendering/CustomLine.h"

#include "engine/render/LineRenderer.h"
#include "platform/Log.h"
#include "utility/core/MyUnityEvent.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(CustomLine);

void CustomLine::TakeLineRenderer() {
    lineRenderer = GetComponent<LineRenderer>();
}

bool CustomLine::IsAvailableIndex(int index, bool isAlert) const {
    const bool isAvailable = index >= 0 && index < PointCount();
    if (!isAvailable && isAlert) {
        Log::Warning("out of range of line :{} index = {}", Owner().name, index);
    }
    return isAvailable;
}

Vec3 CustomLine::GetPoint(int index, bool isAlert) const {
    return IsAvailableIndex(index, isAlert) ? positionList[index] : Vec3(0);
}

float CustomLine::Length() const {
    // Sums the segments: (0, 0, 0), (3, 4, 0), (3, 4, 2) give 5 + 2 = 7. Fewer than two points
    // give 0.
    float length = 0;
    for (size_t i = 1; i < positionList.size(); ++i) {
        length += glm::distance(positionList[i - 1], positionList[i]);
    }
    return length;
}

void CustomLine::AddFirstPoint(Vec3 point, bool isRefresh, bool callEvent) {
    // Read before the insertion, which makes the new point the first; on an empty line it is zero.
    const Vec3 previous = FirstPoint();
    positionList.insert(positionList.begin(), point);
    if (callEvent) {
        ActionExtentions::SafeInvoke(OnAddFirstPoint, previous, point);
    }
    RefreshIf(isRefresh);
}

void CustomLine::AddLastPoint(Vec3 point, bool isRefresh, bool callEvent) {
    const Vec3 previous = LastPoint();
    positionList.push_back(point);
    // Listeners run with the point already in the list but before the refresh below.
    if (callEvent) {
        ActionExtentions::SafeInvoke(OnAddLastPoint, previous, point);
    }
    RefreshIf(isRefresh);
}

void CustomLine::RemovePoint(int index, bool isRefresh) {
    // On an empty line RemoveLastPoint passes -1, which ends here with a warning and no refresh.
    if (IsAvailableIndex(index, true)) {
        positionList.erase(positionList.begin() + index);
        RefreshIf(isRefresh);
    }
}

void CustomLine::RemoveAll(bool isRefresh) {
    positionList.clear();
    RefreshIf(isRefresh);
}

void CustomLine::ChangePoint(int index, Vec3 point, bool isRefresh) {
    if (IsAvailableIndex(index, true)) {
        positionList[index] = point;
        RefreshIf(isRefresh);
    }
}

void CustomLine::Refresh() {
    lineRenderer->points = positionList;
}

void CustomLine::RefreshIf(bool isRefresh) {
    if (isRefresh) {
        Refresh();
    }
}

Color CustomLine::GetColor() const {
    return lineRenderer->StartColor();
}

void CustomLine::SetColor(const Color& start, const Color& end) {
    lineRenderer->StartColor() = start;
    lineRenderer->EndColor() = end;
}

void CustomLine::SetColor(const Gradient& gradient) {
    lineRenderer->gradient = gradient;
}

void CustomLine::SetAlpha(float start, float end) {
    lineRenderer->StartColor().a = start;
    lineRenderer->EndColor().a = end;
}

float CustomLine::Width() const {
    return lineRenderer->startWidth;
}

void CustomLine::SetWidth(float start, float end) {
    lineRenderer->startWidth = start;
    lineRenderer->endWidth = end;
}

}  // namespace Cordial::QuarryUtilities
