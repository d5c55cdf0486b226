#pragma once

#include "engine/animation/AnimationCurve.h"
#include "game/roulette/RuletElement.h"

#include <optional>

namespace Cordial {

/// A prize wheel whose sectors are as wide as they are likely, so that the spin itself is the lottery.
class Rulet : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { ReMake(); }

    void ReMake();
    void AddElement(RuletElement::ElementInfo& info, float ratio, float rotationZ, int id);
    /// Null for an id that is not on the wheel.
    RuletElement* GetElement(int id) const;
    /// False for an unknown id, and when no sector is left.
    bool RemoveElement(int id);
    /// Spreads the remaining sectors over the whole circle.
    void Refresh();
    /// Offers a locked skin in place of each that has been won since; the sectors stay where they are.
    void ShowPrizes();
    /// Draws where the next spin stops, and answers the sector that it stops on; null only on an empty wheel.
    RuletElement* PickWinner();
    /// Spins to where PickWinner drew, or to a place drawn now.
    Routine RuletAnimation();

    // The sector under the pointer; null only on an empty wheel.
    RuletElement* GetSelectElement() const;
    RuletElement::ElementInfo* GetSelectElementInfo() const;

private:
    AnimationCurve curve;  ///< The spin's progress over its time. Unless it ends at 1, the odds are not the weights.
    Ref<RuletElement> original;
    Ref<SceneObject> elementParent;  ///< The disc. Its first child is not a sector.
    std::vector<RuletElement::ElementInfo> elementsInfo;
    int replacePuzzleIdx = -1;
    RuletElement::RewardType typeBeforeRepPuzzle{};

    std::vector<Ref<RuletElement>> elementList;
    std::optional<float> pickedTarget;  ///< Degrees.
};

}  // namespace Cordial
