#pragma once

#include "engine/render/Renderer.h"

namespace Cordial::QuarryUtilities {

/// Recolours, reshades or swaps the material of a set of renderers as one.
class RendererColorChanger : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { RegetDefaultColor(); }

    const std::vector<Ref<Renderer>>& Rends() const { return rends; }

    /// Takes the default colour and shader from the first renderer's material.
    void RegetDefaultColor();
    /// Overrides the colour on each renderer; the materials stay as they are.
    virtual void SetColor(Color color);
    void SetDefaultColor() { SetColor(defaultColor); }
    void SetShader(Shader shader);
    void SetDefaultShader() { SetShader(defaultShader); }
    void SetMaterial(const AssetRef<Material>& material);

    Color CurrentColor;

private:
    /// The material slots of one renderer that SetMaterial replaces; none means the first.
    struct IndexData {
        void Describe(Fields& fields);

        std::vector<int> Indexes;
    };

    bool enableChanger = true;
    std::vector<Ref<Renderer>> rends;
    std::string colorPropertyName = "_Color";  ///< The one colour that a material has; any other name tints nothing.
    std::vector<IndexData> indexes;            ///< By position in `rends`; when given, later renderers are left alone.
    Color defaultColor;
    Shader defaultShader = Shader::Lit;
};

}  // namespace Cordial::QuarryUtilities
