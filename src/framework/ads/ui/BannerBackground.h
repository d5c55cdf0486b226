#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Cordial {
class Image;
}

namespace Cordial::RoverAvizuv::Ads::UI {

/// A coloured strip behind the banner, and another from there to the edge of the screen.
class BannerBackground : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// A colour that cannot be seen gives white.
    void Show(const Color& wanted);
    void Hide() { Owner().SetActive(false); }
    void Paint() const;
    /// In pixels.
    static float CalcBannerHeight();
    void DoLayout(float height) const;
    static bool IsIpad();

private:
    Ref<Image> innerCover;
    Ref<Image> outerCover;
    Color color;
};

}  // namespace Cordial::RoverAvizuv::Ads::UI
