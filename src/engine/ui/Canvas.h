#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiSystem.h"

namespace Cordial {

/// The top of a piece of interface: it covers the screen's column (`UiSystem::ColumnRect`), scaled so that the
/// reference area always fits. Inside another canvas it only reorders or hides what is below it. Nothing below a
/// disabled canvas is drawn or touched.
class Canvas : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void OnEnable() override;
    void OnParentChanged() override;
    void Affect(UiState& state) const override;

    bool IsRoot() const;
    /// Pixels to each canvas unit.
    float ScaleFactor() const;
    /// The whole window in canvas units, which is wider than the canvas where the window is wider than its column.
    Vec2 WindowSize() const { return UiSystem::ScreenRect().Size() / ScaleFactor(); }
    /// Follows the screen's size, if it is a root.
    void Fit();

    Vec2 referenceResolution{1080, 1920};
    /// Higher is in front. A nested canvas that has one also leaves the masks above it.
    std::optional<int> sortOrder;
};

}  // namespace Cordial
