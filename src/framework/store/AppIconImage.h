#pragma once

#include "engine/ui/Image.h"

namespace Cordial::RoverAvizuv::UI {

/// Shows the application's icon.
class AppIconImage : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<Image> image;  ///< Without one, the image on its own object.
};

}  // namespace Cordial::RoverAvizuv::UI
