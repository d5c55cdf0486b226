/*
 * Holds the catalogue of one skin group, rejects faulty entries and finds skins by id with a
 * search through the list.
 */
#include "game/skins/SkinTable.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

#include <fmt/format.h>

namespace Cordial {

void SkinInfo::Describe(Fields& fields) {
    fields.Require("id", id).Add("randomGet", randomGet).Require("skins", skins);
}

void SkinTable::Describe(Fields& fields) {
    fields.Require("skinGroup", skinGroup).Add("skinList", skinList);
}

void SkinTable::Check() const {
    const int fewestVariants = skinGroup == SkinGroup::Plug ? SkinInfo::HoleVariant + 1 : 1;
    for (const SkinInfo& info : skinList) {
        // GetInfo returns the first match, so a second skin with the same id gets the address of
        // the earlier one.
        if (GetInfo(info.id) != &info) {
            throw FieldError(fmt::format("two skins have the id {}", info.id));
        }
        if (std::ssize(info.skins) < fewestVariants) {
            throw FieldError(fmt::format("the skin {} needs {} templates", info.id, fewestVariants));
        }
    }
}

const SkinInfo* SkinTable::GetInfo(int id) const {
    const auto found = std::ranges::find(skinList, id, &SkinInfo::id);
    return found == skinList.end() ? nullptr : &*found;
}

AssetRef<Template> SkinTable::GetSkin(int id, int colorId) const {
    const SkinInfo* info = GetInfo(id);
    // With 3 templates, color 5 gives the one at index 2 and color -1 the one at 0. The clamp
    // needs at least one template, which Check demands.
    return info ? info->skins[std::clamp(colorId, 0, static_cast<int>(info->skins.size()) - 1)] : nullptr;
}

}  // namespace Cordial
