/*
 * Translates between layer names and numbers. The table takes its names from the settings asset,
 * with the layer number as the index, and the lookups read it. A layer without a name holds an
 * empty string.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Runtime.h"

namespace Cordial::Layers {
namespace {

struct LayerSettings : DataAsset {
    void Describe(Fields& fields) override { fields.Add("layers", layers); }

    void Check() const override {
        for (const auto& [name, layer] : layers) {
            // LayerTable indexes its array with these numbers unchecked and relies on this range.
            if (layer < 0 || layer >= Count) {
                throw FieldError(fmt::format("layers.{}: a layer is a number from 0 to {}", name, Count - 1));
            }
        }
    }

    std::map<std::string, int> layers;
};

struct LayerTable {
    LayerTable() {
        if (const auto settings = Assets::Find<LayerSettings>("Settings/Layers")) {
            for (const auto& [name, layer] : settings->layers) {
                // The map is sorted by name, so with A and B both at 3, layer 3 is called B.
                names[layer] = name;
            }
        }
    }

    std::array<std::string, Count> names{"Default"};
};

}  // namespace

int Index(std::string_view name) {
    const auto& names = Runtime::Get<LayerTable>().names;
    const auto* found = std::ranges::find(names, name);
    // An empty name would match the first unnamed layer.
    if (found == names.end() || name.empty()) {
        throw FieldError(fmt::format("there is no layer \"{}\"", name));
    }
    return static_cast<int>(found - names.begin());
}

std::string Name(int layer) {
    return Runtime::Get<LayerTable>().names.at(layer);
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    // A default mask holds every layer, so this starts from zero; names of layers 0 and 3 give 1 |
    // 8 = 9.
    LayerMask mask{0};
    for (const std::string_view name : names) {
        mask.bits |= 1U << Index(name);
    }
    return mask;
}

}  // namespace Cordial::Layers
