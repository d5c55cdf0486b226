#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Cordial {

class CanvasGroup;

/// The row of marks that shows how many stages of the displayed level are cleared, and which of them hold a chest.
class LevelProgressGauge : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// Builds the row, unless it is already that of the displayed level.
    void Init();
    void Refresh(int currentStageIndex);
    void Activate();
    void Deactivate();
    /// For a stage of the displayed level, counted from 0.
    bool HasChestAtPosition(int position) const;

private:
    static constexpr int BonusPosition = 3;

    SceneObject& BonusDoneMark() const { return bonusStageIcon->Child(1); }

    Ref<SceneObject> elementOriginal;  ///< A mark's first child shows that its stage is done.
    Ref<SceneObject> chestOriginal;
    Ref<SceneObject> containerOriginal;  ///< A row's first child is the bonus stage's icon.
    Ref<SceneObject> containerChestOriginal;
    Ref<SceneObject> background;

    Ref<CanvasGroup> group;
    Ref<SceneObject> elementContainer;
    Ref<SceneObject> bonusStageIcon;
    std::array<Ref<SceneObject>, BonusPosition> elements;
    int initializedForDisplayLevel = -1;
};

}  // namespace Cordial
