/*
 * Builds a row of three stage marks and a bonus icon for the displayed level, from copies of
 * template objects. Init rebuilds the row only when that level changes, and Refresh then sets the
 * done signs from the stage index. Activate and Deactivate change just the opacity, so the row is
 * kept while it is hidden.
 */
#include "game/screens/LevelProgressGauge.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"

namespace Cordial {
namespace {

SceneObject& ShownCopy(SceneObject& original, SceneObject& parent) {
    SceneObject& copy = Instantiate(original, {.parent = &parent});
    copy.SetActive(true);
    return copy;
}

}  // namespace

REGISTER_COMPONENT(LevelProgressGauge);

void LevelProgressGauge::Describe(Fields& fields) {
    fields.Require("elementOriginal", elementOriginal).Require("chestOriginal", chestOriginal);
    fields.Require("containerOriginal", containerOriginal).Require("containerChestOriginal", containerChestOriginal);
    fields.Require("background", background);
}

void LevelProgressGauge::Awake() {
    group = GetComponent<CanvasGroup>();
}

void LevelProgressGauge::Init() {
    const MyGameManager& game = *MyGameManager::Instance();
    // Starting from -1, the remembered level lets the first call through.
    if (!game.UseLevelSystem || game.CurrentDisplayLevel() == initializedForDisplayLevel) {
        return;
    }
    initializedForDisplayLevel = game.CurrentDisplayLevel();
    if (elementContainer) {
        elementContainer->DestroyNow();
    }
    elementContainer =
        ShownCopy(HasChestAtPosition(BonusPosition) ? *containerChestOriginal : *containerOriginal, Owner());
    // Taken before the marks are added, while the icon is still the row's first child.
    bonusStageIcon = elementContainer->Child(0);
    background->SetActive(true);
    for (int position = 0; position < BonusPosition; ++position) {
        SceneObject& original = HasChestAtPosition(position) ? *chestOriginal : *elementOriginal;
        // Keeps the mark's done sign, not the mark itself, so Refresh can switch it directly.
        elements[position] = ShownCopy(original, *elementContainer).Child(0);
    }
    // The marks were added behind the icon; this moves it past them to the end of the row.
    bonusStageIcon->SetSiblingIndex(elementContainer->ChildCount());
    bonusStageIcon->SetActive(true);
    BonusDoneMark().SetActive(false);
}

bool LevelProgressGauge::HasChestAtPosition(int position) const {
    const MyGameManager& game = *MyGameManager::Instance();
    // Counts from the current stage back to the level's first. With CurrentLevel 42 and
    // CurrentStageIndex 2, position 0 is stage 40 and position 3 is stage 43. The sum saturates
    // instead of overflowing.
    const int stageNumber = SaturatingAdd(game.CurrentLevel(), position - game.CurrentStageIndex);
    StageGenerator& generator = *StageGenerator::Instance();
    return game.UseLevelSystem && generator.GetStageData(generator.GetDataIndex(stageNumber))->IsSkinTreasureBoxStage;
}

void LevelProgressGauge::Refresh(int currentStageIndex) {
    // Without the level system no row is ever built.
    if (!elementContainer) {
        return;
    }
    for (int position = 0; position < BonusPosition; ++position) {
        elements[position]->SetActive(position < currentStageIndex);
    }
    // The bonus stage is done only once the index has passed it: index 3 lights all three marks
    // but not the bonus, and 4 lights the bonus too.
    BonusDoneMark().SetActive(currentStageIndex > BonusPosition);
}

void LevelProgressGauge::Activate() {
    group->alpha = 1;
}

void LevelProgressGauge::Deactivate() {
    group->alpha = 0;
}

}  // namespace Cordial
