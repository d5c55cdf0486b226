#pragma once

#include "utility/core/SingletonMonobehaviour.h"
#include "utility/ui/UGUIImage.h"

namespace Cordial::QuarryUtilities {

/// Covers the screen (fades out) and uncovers it (fades in). A new fade drops the one in progress and its callback.
class DisplayFader : public SingletonMonobehaviour<DisplayFader> {
public:
    void Describe(Fields& fields) override;

    /// The alpha stays.
    void SetPanelColor(const Color& color) { panel->SetColor(color.WithAlpha(panel->Alpha())); }
    Routine Fade(float startAlpha, float endAlpha, float duration, Action<> endCallback = {});
    void FadeOut(float duration, Action<> endCallback = {});
    void FadeIn(float duration, Action<> endCallback = {});
    void Flash();

private:
    Ref<UGUIImage> panel;
    RoutineHandle fadeCoroutine;
};

}  // namespace Cordial::QuarryUtilities
