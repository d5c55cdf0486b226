#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <array>

namespace Cordial {

class Sprite;
namespace QuarryUtilities {
class UGUIImage;
}

enum class HandImageType { Default, Dragging };

/// The hand of a hint, open or pressing.
class HandImage : public Component {
public:
    void Describe(Fields& fields) override;

    QuarryUtilities::UGUIImage& Image();
    void SetType(HandImageType handType);

private:
    std::array<AssetRef<Sprite>, 2> sprites;  ///< By HandImageType.
    Ref<QuarryUtilities::UGUIImage> image;
};

}  // namespace Cordial
