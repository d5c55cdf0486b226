/*
 * Adapts an Image to the shared colour and alpha interface; reads and writes go straight to the
 * image, so no second copy of its state can drift.
 */
#pragma once

#include "engine/ui/Image.h"
#include "utility/ui/UIParts.h"

namespace Cordial::QuarryUtilities {

/// The part for an Image.
class UGUIImage : public UGUIParts {
public:
    void Describe(Fields& fields) override;

    Image& GetImage() const { return Wrapped(image); }
    Color GetColor() const override { return GetImage().color; }
    void SetColor(const Color& color) override { Recolor(GetImage().color, color); }
    const AssetRef<Sprite>& GetSprite() const { return GetImage().sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { GetImage().sprite = std::move(sprite); }

private:
    // Mutable because the const getter fills it on first use when none was authored.
    mutable Ref<Image> image;
};

/// Reuses images.
class UGUIImagePool : public ObjectPool<UGUIImage> {};

}  // namespace Cordial::QuarryUtilities
