#pragma once

#include "engine/ui/CanvasGroup.h"
#include "utility/ui/UGUIImage.h"

namespace Cordial {

/// A background image, which gives it its colour, and a group of contents, which gives it its alpha.
class Window : public QuarryUtilities::UGUIParts {
public:
    void Describe(Fields& fields) override;

    SceneObject& Container() const { return container->Owner(); }
    CanvasGroup& Group() const { return *container; }
    Color GetColor() const override { return image->GetColor(); }
    void SetColor(const Color& color) override { image->SetColor(color); }
    float Alpha() const override { return container->alpha; }
    void SetAlpha(float alpha) override { container->alpha = alpha; }

protected:
    Ref<QuarryUtilities::UGUIImage> image;
    Ref<CanvasGroup> container;
};

}  // namespace Cordial
