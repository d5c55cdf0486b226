#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Cordial {

class Sprite;
class Texture;
struct ReadContext;
template <class T>
struct Codec;

enum class Shader {
    Lit,
    Unlit,
    Additive,  ///< Unlit, and adds its light to what is behind it.
};

/// How a surface looks. Renderers share materials: to recolour one of them, use its override or its OwnMaterial.
class Material : public DataAsset {
public:
    static constexpr float StandardGloss = 0.5f;

    static AssetRef<Material> Plain(const Color& color);

    void Describe(Fields& fields) override;
    AssetRef<Material> Copy();
    /// Null without a texture.
    const Texture* SurfaceTexture() const;

    Color color;  ///< An alpha below 1 lets what is behind show through.
    Shader shader = Shader::Lit;
    float gloss = StandardGloss;  ///< The strength of the highlight; 0 is also the cheapest to draw.
    float glow = 0;               ///< How far the colour ignores light and shade, in 0..1.

    AssetRef<Sprite> texture;  ///< Multiplies the colour.
    bool transparent = false;  ///< Needed when only the texture has see-through parts.
    float tile = 0;            ///< Repeats the texture over the world's x and z, once in so many units.
    Vec2 scroll{};             ///< Moves a tiled texture, in units a second.
};

/// A material may also be written as just a colour.
template <>
struct Codec<AssetRef<Material>> {
    static void Read(AssetRef<Material>& material, const Json& json, const ReadContext& context);
};

}  // namespace Cordial
