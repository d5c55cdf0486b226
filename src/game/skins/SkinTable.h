#pragma once

#include "engine/assets/Assets.h"

namespace Cordial {

class Template;

enum class SkinGroup { Plug, Background, Phone };

/// One skin of the catalogue.
struct SkinInfo {
    // A plug skin's templates, after the plug that icons show. The other groups have just their model.
    static constexpr int PinVariant = 1;
    static constexpr int HoleVariant = 2;

    void Describe(Fields& fields);

    int id = 0;             ///< Names the skin in saves, so it must never change.
    bool randomGet = true;  ///< False keeps it out of the random rewards.
    std::vector<AssetRef<Template>> skins;
};

/// The catalogue of one group of skins.
class SkinTable : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    int SkinCount() const { return static_cast<int>(skinList.size()); }
    // Both are null for an unknown id.
    const SkinInfo* GetInfo(int id) const;
    /// A variant beyond the last is the last.
    AssetRef<Template> GetSkin(int id, int colorId) const;

    SkinGroup skinGroup = SkinGroup::Plug;
    std::vector<SkinInfo> skinList;
};

}  // namespace Cordial
