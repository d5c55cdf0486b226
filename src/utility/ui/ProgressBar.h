#pragma once

#include "utility/ui/NumberText.h"
#include "utility/ui/UGUIImage.h"

namespace Cordial::QuarryUtilities {

/// Fills an image.
class ProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    float Progress() const { return progress; }
    void SetProgress(float value);

private:
    Ref<UGUIImage> bar;
    float progress = 0;
};

/// A bar from this level's number to the next one's, whose circle lights up at the end.
class StageProgressBar : public ProgressBar {
public:
    void Describe(Fields& fields) override;

    void Init(int level, float start, float end);
    void UpdateProgressBar(float currentValue);

private:
    Ref<Image> nextStageCircle;
    Ref<NumberText> currentLevel;
    Ref<NumberText> nextLevel;
    Color defaultCircleColor{0.5f, 0.5f, 0.5f, 1};
    Color stageClearCircleColor = Color::Hex(0xFFEB04);
    float startValue = 0;
    float stageLength = 0;
    bool isEnd = false;
};

}  // namespace Cordial::QuarryUtilities
