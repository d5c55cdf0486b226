#pragma once

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace Cordial {
class LineRenderer;
}

namespace Cordial::QuarryUtilities {

/// A list of points that grows and shrinks at either end, shown by the line renderer beside it when it is refreshed.
class CustomLine : public Component {
public:
    void OnBuilt() override { TakeLineRenderer(); }
    void TakeLineRenderer();

    int PointCount() const { return static_cast<int>(positionList.size()); }
    bool IsAvailableIndex(int index, bool isAlert) const;
    /// Zero for an index that no point has.
    Vec3 GetPoint(int index, bool isAlert) const;
    Vec3 FirstPoint() const { return GetPoint(0, false); }
    Vec3 LastPoint() const { return GetPoint(PointCount() - 1, false); }
    std::vector<Vec3> GetPoints() const { return positionList; }
    float Length() const;

    void AddFirstPoint(Vec3 point, bool isRefresh, bool callEvent);
    void AddLastPoint(Vec3 point, bool isRefresh, bool callEvent);
    void RemovePoint(int index, bool isRefresh);
    void RemoveFirstPoint(bool isRefresh) { RemovePoint(0, isRefresh); }
    void RemoveLastPoint(bool isRefresh) { RemovePoint(PointCount() - 1, isRefresh); }
    void RemoveAll(bool isRefresh);
    void ChangePoint(int index, Vec3 point, bool isRefresh);
    void Refresh();

    // The getters read the start of the line.
    Color GetColor() const;
    void SetColor(const Color& color) { SetColor(color, color); }
    void SetColor(const Color& start, const Color& end);
    void SetColor(const Gradient& gradient);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float start, float end);
    float Width() const;
    void SetWidth(float start, float end);

    // Both get the point that was at that end, and the new one.
    Action<Vec3, Vec3> OnAddFirstPoint;
    Action<Vec3, Vec3> OnAddLastPoint;

private:
    void RefreshIf(bool isRefresh);

    Ref<LineRenderer> lineRenderer;
    std::vector<Vec3> positionList;
};

}  // namespace Cordial::QuarryUtilities
