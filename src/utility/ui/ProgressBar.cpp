/*
 * Fills an image by a progress value, which the stage variant works out from a position between a
 * start and an end. Init sets that range and must come before the updates. Once full, the stage
 * bar ignores updates until the next Init.
 */
#include "utility/ui/ProgressBar.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(StageProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields.Require("bar", bar);
}

void ProgressBar::SetProgress(float value) {
    progress = value;
    bar->GetImage().SetFillAmount(value);
}

void StageProgressBar::Describe(Fields& fields) {
    ProgressBar::Describe(fields);
    fields.Require("nextStageCircle", nextStageCircle);
    fields.Require("currentLevel", currentLevel).Require("nextLevel", nextLevel);
    fields.Add("defaultCircleColor", defaultCircleColor).Add("stageClearCircleColor", stageClearCircleColor);
}

void StageProgressBar::Init(int level, float start, float end) {
    startValue = start;
    // Distances are absolute, so a stage may run downwards: from 10 to 0, a current value of 4
    // gives 6 / 10 = 0.6.
    stageLength = std::abs(end - start);
    isEnd = false;
    SetProgress(0);
    nextStageCircle->color = defaultCircleColor;
    currentLevel->SetValue(level);
    nextLevel->SetValue(SaturatingAdd(level, 1));
}

void StageProgressBar::UpdateProgressBar(float currentValue) {
    if (isEnd) {
        return;
    }
    // A stage without length counts as complete at its first update, which also avoids dividing by
    // zero.
    SetProgress(stageLength > 0 ? std::abs(currentValue - startValue) / stageLength : 1);
    if (Progress() >= 1) {
        isEnd = true;
        nextStageCircle->color = stageClearCircleColor;
    }
}

}  // namespace Cordial::QuarryUtilities
