/*
 * Builds the sectors of a prize wheel, spins its disc and finds the sector under the pointer.
 * LayOut turns the weights into shares and angles, and each sector points to its entry in
 * elementsInfo, so a prize type changed through one is seen through the other. PickWinner can fix
 * the result before the disc moves: it stores the target that RuletAnimation then uses up, so the
 * wheel must not be rebuilt or lose a sector between the two calls.
 */
#include "game/roulette/Rulet.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "game/collection/PuzzlePanel.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {
namespace {

constexpr float FullTurn = 360;
constexpr float FewestTurns = 8;
constexpr float MostTurns = 10;
constexpr float SpinSeconds = 5;
constexpr float FlashDelay = 0.1f;

/// Where a sector lies on the disc.
struct Sector {
    float ratio;
    float rotationZ;
};

/// Neighbours touch, and the first is centred on the pointer.
std::vector<Sector> LayOut(const std::vector<int>& weights) {
    float total = 0;
    for (const int weight : weights) {
        total += static_cast<float>(weight);
    }
    std::vector<Sector> sectors;
    for (const int weight : weights) {
        const float ratio = static_cast<float>(weight) / total;
        // Two neighbouring centres lie half of each one's width apart. Weights 1, 1, 2 give ratios
        // 0.25, 0.25, 0.5 and centres 0, 180 * 0.5 = 90 and 90 + 180 * 0.75 = 225.
        const float rotationZ =
            sectors.empty() ? 0 : sectors.back().rotationZ + FullTurn / 2 * (sectors.back().ratio + ratio);
        sectors.push_back({ratio, rotationZ});
    }
    return sectors;
}

}  // namespace

REGISTER_COMPONENT(Rulet);

void Rulet::Describe(Fields& fields) {
    fields.Require("curve", curve).Require("original", original).Require("elementParent", elementParent);
    fields.Require("elementsInfo", elementsInfo);
    fields.Add("replacePuzzleIdx", replacePuzzleIdx).Add("typeBeforeRepPuzzle", typeBeforeRepPuzzle);
}

void Rulet::ReMake() {
    elementList.clear();
    // Goes by the disc's children and not by elementList, so that sectors which RemoveElement
    // merely switched off are destroyed too.
    while (elementParent->ChildCount() > 1) {
        elementParent->Children().back()->DestroyNow();
    }
    if (replacePuzzleIdx >= 0 && replacePuzzleIdx < std::ssize(elementsInfo)) {
        // Written in both directions on every rebuild, so the sector gets its other type back once
        // there is no piece to give. The default index of -1 skips this.
        elementsInfo[replacePuzzleIdx].rewardType =
            PuzzlePanel::HasPieceToGive() ? RuletElement::RewardType::Puzzle : typeBeforeRepPuzzle;
    }
    std::vector<int> weights;
    std::ranges::transform(elementsInfo, std::back_inserter(weights), &RuletElement::ElementInfo::Priority);
    for (int id = 0; const Sector& sector : LayOut(weights)) {
        AddElement(elementsInfo[id], sector.ratio, sector.rotationZ, id);
        ++id;
    }
}

void Rulet::AddElement(RuletElement::ElementInfo& info, float ratio, float rotationZ, int id) {
    RuletElement& element = Clone(*original, {.parent = elementParent.Get()});
    // The index in elementsInfo. It survives removals, after which it need not match the position
    // in elementList.
    element.ID = id;
    element.Init(info, ratio, rotationZ);
    element.Owner().SetActive(true);
    elementList.emplace_back(element);
}

RuletElement* Rulet::GetElement(int id) const {
    const auto found = std::ranges::find(elementList, id, [](const auto& element) { return element->ID; });
    return found == elementList.end() ? nullptr : found->Get();
}

bool Rulet::RemoveElement(int id) {
    RuletElement* element = GetElement(id);
    if (!element) {
        return false;
    }
    element->Owner().SetActive(false);
    std::erase_if(elementList, [element](const auto& other) { return other.Get() == element; });
    // The last sector has been taken off by now, yet the answer is false, which ends the caller's
    // round of spins.
    if (elementList.empty()) {
        return false;
    }
    Refresh();
    return true;
}

void Rulet::Refresh() {
    // Once the disc is turned back, GetSelectElement no longer tells where the last spin stopped,
    // so the winner has to be read before a removal.
    elementParent->SetLocalRotation(NoRotation);
    std::vector<int> weights;
    std::ranges::transform(elementList, std::back_inserter(weights),
                           [](const auto& element) { return element->Info->Priority; });
    for (size_t index = 0; const Sector& sector : LayOut(weights)) {
        RuletElement& element = *elementList[index++];
        element.Init(*element.Info, sector.ratio, sector.rotationZ);
    }
}

void Rulet::ShowPrizes() {
    for (const Ref<RuletElement>& element : elementList) {
        element->ShowPrize();
    }
}

RuletElement* Rulet::PickWinner() {
    const float target = Random::Shared().Range(FewestTurns, MostTurns) * FullTurn;
    pickedTarget = target;
    // Where the spin's last step puts the disc.
    const Vec3 before = elementParent->LocalEulerAngles();
    // If the curve ends at 1, a draw of 8.25 turns is 2970 degrees and leaves the disc at 90. A
    // sector at 225 then stands at 315, that is -45, and wins if its ratio is 0.5, with 90 degrees
    // to either side.
    elementParent->SetLocalEulerAngles({0, 0, target * Clamp01(curve.Evaluate(1))});
    RuletElement* winner = GetSelectElement();
    elementParent->SetLocalEulerAngles(before);
    return winner;
}

Routine Rulet::RuletAnimation() {
    const float target = pickedTarget ? *pickedTarget : Random::Shared().Range(FewestTurns, MostTurns) * FullTurn;
    // Used up here, so that a later spin without PickWinner draws a place of its own.
    pickedTarget.reset();
    // The angle is computed as in PickWinner; if the two differed, the disc could stop on another
    // sector than the one announced.
    co_await QuarryUtilities::QBUtilities::ScalableFloatLerp(
        SpinSeconds, [&](float t) { elementParent->SetLocalEulerAngles({0, 0, target * Clamp01(curve.Evaluate(t))}); });
    co_await Seconds(FlashDelay);
    co_await Ref(GetSelectElement())->FlashAnim();
}

RuletElement* Rulet::GetSelectElement() const {
    auto found = std::ranges::find_if(elementList, [](const auto& element) { return element->IsSelect(); });
    if (found == elementList.end()) {
        // Rounding can leave a hair's gap between two wedges.
        found = std::ranges::min_element(elementList, {},
                                         [](const auto& element) { return element->DegreesFromPointer(); });
    }
    return found == elementList.end() ? nullptr : found->Get();
}

RuletElement::ElementInfo* Rulet::GetSelectElementInfo() const {
    const RuletElement* element = GetSelectElement();
    return element ? element->Info : nullptr;
}

}  // namespace Cordial
