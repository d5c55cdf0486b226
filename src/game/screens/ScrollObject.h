#pragma once

#include "engine/ui/RectTransform.h"

#include <array>

namespace Cordial {

class Canvas;

/// Scrolls a rectangle along one axis under the first finger: it coasts, resists beyond its ends and eases back to
/// them. Positions are anchored positions, and speeds canvas units a tick.
class ScrollObject : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    /// Nothing moves until it is made interactable and scrollable.
    void Init(float minPos, float maxPos, Action<> onMoved);
    void SetInteractable(bool able);
    void SetScrollable(bool able);
    void SetScrollEdges(float minPos, float maxPos);
    void SetOnScrollMoved(Action<> action) { onScrollMoved = std::move(action); }
    void SetScrollPos(float scrollPos);
    float GetScrollPos() const { return scrollRect->AnchoredPosition()[AxisIndex()]; }
    float GetCurrentScrolledValue() const { return startScrollValue - prevScrollValue; }
    bool IsOnScrollArea() const;
    bool IsOverEdge() const;

    // For a press that something else has noticed, wherever it is.
    void OnPointerDown();
    void OnPointerUp();

    float SpeedCoef = 1;
    float DecelerationRate = 5;  ///< The share of its speed that it loses in a second.
    float ScrollStopSpeed = 2;
    float MaxSpeed = 1000;  ///< Only toward the high end.
    bool Interactable = false;
    bool Scrollable = false;

private:
    /// The eased way back from beyond an end.
    struct Return {
        float startBackValue;
        float backLength;  ///< To the end, from the start.
        float backDuration;
        float backElapsed = 0;
    };

    int AxisIndex() const { return scrollY ? 1 : 0; }
    float UnitsPerPixel() const;
    float NearestInside(float position) const { return std::clamp(position, scrollEdges[0], scrollEdges[1]); }
    void ReadPointer();
    void ScrollOnInteract();
    void Coast();
    void OnStartBackFromOverEdge();
    /// Moves along `way`, the return under way, and ends it once its time is up.
    void StepBack(Return& way);

    Ref<RectTransform> scrollRect;
    Ref<RectTransform> scrollAreaRect;  ///< Where a press begins a drag.
    bool scrollY = true;
    bool initOnAwake = false;
    Vec2 edges{};
    Ref<RectTransform> canvasRect;
    Ref<Canvas> canvasScaler;

    Action<> onScrollMoved;
    std::array<float, 2> scrollEdges{};  ///< The low end and the high end.
    bool isDragging = false;
    float speed = 0;
    float startMouseValue = 0;
    float startScrollValue = 0;
    float prevScrollValue = 0;
    std::optional<Return> backingFromOverEdge;
};

}  // namespace Cordial
