/*
 * Reads the layer rules from a settings asset into two tables of masks. Rules only clear bits, so
 * a pair of layers that no rule separates stays as the tables began.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Fields.h"

namespace Cordial {

namespace {

using LayerPairs = std::map<std::string, LayerMask>;

struct SettingsFile : DataAsset {
    void Describe(Fields& fields) override {
        fields.Require("gravity", gravity).Add("ignored", ignored).Add("solidOnlyTo", solidOnlyTo);
    }

    void Check() const override {
        for (const LayerPairs* pairs : {&ignored, &solidOnlyTo}) {
            for (const auto& [name, others] : *pairs) {
                Layers::Index(name);
            }
        }
    }

    Vec3 gravity{};
    LayerPairs ignored;
    LayerPairs solidOnlyTo;
};

// Clears both directions, so that a table answers alike for (a, b) and (b, a): layer 2 with others
// {5} loses bit 5 in table[2] and bit 2 in table[5].
void Separate(std::array<LayerMask, Layers::Count>& table, int layer, LayerMask others) {
    for (int other = 0; other < Layers::Count; ++other) {
        if (others.Contains(other)) {
            table[layer].bits &= ~(1U << other);
            table[other].bits &= ~(1U << layer);
        }
    }
}

}  // namespace

PhysicsSettings::PhysicsSettings() {
    const auto file = Assets::Find<SettingsFile>("Settings/Physics");
    if (!file) {
        return;
    }
    gravity = file->gravity;
    for (const auto& [name, others] : file->ignored) {
        Separate(touching, Layers::Index(name), others);
    }
    for (const auto& [name, others] : file->solidOnlyTo) {
        // The list names what stays solid, so its complement is cleared, the layer itself included
        // unless listed.
        Separate(blocking, Layers::Index(name), ~others);
    }
}

}  // namespace Cordial
