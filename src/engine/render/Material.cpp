/*
 * Makes, copies and reads materials. In JSON, one may be null, an object with its fields, a colour
 * that starts with #, or else the name of an asset to load.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace Cordial {

AssetRef<Material> Material::Plain(const Color& color) {
    auto material = std::make_shared<Material>();
    material->color = color;
    return material;
}

void Material::Describe(Fields& fields) {
    fields.Add("color", color).Add("shader", shader).Add("gloss", gloss).Add("glow", glow);
    fields.Add("texture", texture).Add("transparent", transparent).Add("tile", tile).Add("scroll", scroll);
}

AssetRef<Material> Material::Copy() {
    auto copy = std::make_shared<Material>();
    Codec<Material>::Copy(*copy, *this, {});
    return copy;
}

const Texture* Material::SurfaceTexture() const {
    // A tile above 0 asks the sprite for the texture in its repeating form.
    return texture ? &texture->SurfaceTexture(tile > 0) : nullptr;
}

void Codec<AssetRef<Material>>::Read(AssetRef<Material>& material, const Json& json, const ReadContext&) {
    if (json.IsNull()) {
        material = nullptr;
    } else if (json.IsObject()) {
        // The type must be settled before AsString is used below.
        material = Assets::Make<Material>(json);
    } else if (json.AsString().starts_with('#')) {
        // A new material for each colour read, so changing one leaves the others alone; the
        // default colour is overwritten at once.
        material = Material::Plain({});
        FromJson(json, material->color);
    } else {
        material = Assets::Load<Material>(json.AsString());
    }
}

}  // namespace Cordial
