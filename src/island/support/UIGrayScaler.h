#pragma once

#include "engine/ui/Image.h"
#include "framework/core/SingletonMonoBehaviour.h"

#include <map>

namespace Cordial::Zarodiva {

/// Drains the colour from an image, and gives it back.
class UIGrayScaler : public RoverAvizuv::SingletonMonoBehaviour<UIGrayScaler> {
public:
    void Describe(Fields& fields) override;

    void SetGrayScale(Image& image);
    /// Leaves alone an image that it never turned gray.
    void SetDefaultMaterial(Image& image);
    void SetGray(Image& image, bool isGray) { isGray ? SetGrayScale(image) : SetDefaultMaterial(image); }

private:
    bool grayScaleMaterial = true;                     ///< Without it, nothing turns gray.
    std::map<std::uint64_t, bool> defaultMaterialDic;  ///< Each image's own flag, by its serial.
};

}  // namespace Cordial::Zarodiva
