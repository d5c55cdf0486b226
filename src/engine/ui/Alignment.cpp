/*
 * Reads paddings and anchors from JSON. Both take their numbers through ReadFour, and anchors may
 * also be given as a name from a table.
 */
#include "engine/ui/Alignment.h"

#include "engine/assets/Fields.h"

namespace Cordial {
namespace {

// Each entry holds the min corner, then the max, with y counted upwards. Equal corners tie to a
// point; "stretch-top" spans x from 0 to 1 at y 1.
constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// One number or two are repeated to make four.
Vec4 ReadFour(const Json& json) {
    // A pair is repeated in order: as padding, [10, 20] gives left 10, top 20, right 10, bottom
    // 20; as anchors, [0.5, 1] puts both corners on one point.
    if (json.IsArray() && json.AsArray().size() == 2) {
        Vec2 pair;
        FromJson(json, pair);
        return {pair, pair};
    }
    Vec4 four;
    FromJson(json, four);
    return four;
}

}  // namespace

void Codec<Padding>::Read(Padding& padding, const Json& json, const ReadContext&) {
    const Vec4 sides = ReadFour(json);
    padding = {sides.x, sides.y, sides.z, sides.w};
}

void Codec<Anchors>::Read(Anchors& anchors, const Json& json, const ReadContext&) {
    if (!json.IsString()) {
        const Vec4 corners = ReadFour(json);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    for (const auto& [name, named] : NamedAnchors) {
        if (name == json.AsString()) {
            anchors = named;
            return;
        }
    }
    throw FieldError(fmt::format("there is no anchor \"{}\"", json.AsString()));
}

}  // namespace Cordial
