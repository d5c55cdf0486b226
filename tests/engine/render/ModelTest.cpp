/*
 * Checks models and sprites as data, without a window. Models written as JSON are merged into one
 * mesh and judged by numbers: the enclosed volume for shapes, the bounds for placement, the
 * sections for colours and slots. Faulty models have to fail with an error that names the place,
 * and sprites are rasterised from SVG and read pixel by pixel.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/models/MergedMesh.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public EngineTest {
protected:
    static MergedMesh Merge(std::string_view json) { return Assets::Make<Model>(Json::Parse(json))->Merged(); }
};

/// What the triangles enclose, seen from a point off every axis. A hole or a face turned inward gives a wrong volume.
float Volume(const Mesh& mesh) {
    // In a closed mesh the sum is the same from any point. A missing face whose plane runs through
    // the viewpoint would add 0 anyway and go unnoticed, so the viewpoint keeps off the axes.
    const Vec3 viewpoint(7, -5, 3);
    float sum = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position - viewpoint; };
        // The signed volume of the tetrahedron between the viewpoint and the triangle: outward
        // faces turned away from the viewpoint add, those turned towards it subtract.
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutward) {
    // A box of 2 rounded by 1 is a ball of radius 1. A taper of 0.5 leaves a top of 1 by 1, so the
    // volume is 3 / 3 * (4 + 1 + 2) = 7. The capsule's 4 is its whole length, 2 * Pi of cylinder
    // and 4 / 3 * Pi of ends. A scale of -1 must still give a positive volume, and the repeated
    // point of the tube must add nothing.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [2, 1, 3], "round": 0})", 6},
        {R"({"box": 2, "round": 1})", Pi * 4 / 3},
        {R"({"box": [2, 1, 2], "round": 0, "corner": 1})", Pi},
        {R"({"box": [2, 3, 2], "round": 0, "taper": 0.5})", 7},
        {R"({"cylinder": [1, 2], "round": 0, "axis": "x"})", 2 * Pi},
        {R"({"cylinder": [1, 2], "round": 0, "arc": 90})", Pi / 2},
        {R"({"cone": [1, 0, 3], "round": 0})", Pi},
        {R"({"sphere": [1, 2, 3]})", 8 * Pi},
        {R"({"dome": [1, 2]})", Pi * 4 / 3},
        {R"({"capsule": [1, 4]})", Pi * 10 / 3},
        {R"({"torus": [3, 1], "arc": 180})", 3 * Pi * Pi},
        {R"({"lathe": [[1, 1], [2, 1], [2, 0], [1, 0], [1, 1]]})", 3 * Pi},
        {R"({"lathe": [[1, 2], [1, 0]], "arc": 270, "scale": [-1, 1, 1]})", 1.5f * Pi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], "axis": "z"})", 5},
        {R"({"prism": [4, 1, 2], "round": 0, "at": [2, 0, 0], "mirror": "x"})", 8},
        {R"({"star": [4, 2, 1, 1], "round": 0.05})", 4 * std::sqrt(2.0f)},
        {R"({"tube": [[0, 0, 0], [0, 2, 0], [0, 2, 0], [0, 9, 0]], "radius": 1})", 9 * Pi + Pi * 4 / 3},
    };
    for (const auto& [json, volume] : cases) {
        // Flat facets enclose a little less than the curves they follow, hence the 4 percent.
        EXPECT_NEAR(Volume(Merge(json).mesh), volume, volume * 0.04f) << json;
    }
}

TEST_F(ModelTest, PlacesParts) {
    Assets::Override("Models/Peg.json", R"({"box": [1, 2, 1], "on": [0, 0, 0]})");
    // The turn of 90 degrees makes [2, 4, 6] 2 by 6 by 4, and "on" puts the underside at the
    // point, so y runs from 1 to 7. A repeat without a step goes round the y axis, here to 3 units
    // out on four sides.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {R"({"box": [2, 4, 6], "rot": [90, 0, 0], "on": [1, 1, 0]})", {0, 1, -2}, {2, 7, 2}},
        {R"({"box": 2, "at": [[5, 0, 0], [0, 3, 4]], "mirror": "z"})", {-1, -1, -5}, {6, 4, 5}},
        {R"({"box": 2, "repeat": 3, "step": [0, 0, 2]})", {-1, -1, -1}, {1, 1, 5}},
        {R"({"box": 2, "at": [0, 0, 3], "repeat": 4})", {-4, -1, -4}, {4, 1, 4}},
        {R"({"extrude": [[0, 0], [2, 0], [0, 3]], "round": 0, "axis": "z"})", {0, 0, -0.5f}, {2, 3, 0.5f}},
        {R"({"parts": [{"model": "Models/Peg", "at": [1, 0, 0]}], "scale": 2})", {1, 0, -1}, {3, 4, 1}},
    };
    for (const auto& [json, min, max] : cases) {
        const Bounds bounds = Merge(json).bounds;
        EXPECT_THAT(bounds.min, IsNear(min, 1e-3f)) << json;
        EXPECT_THAT(bounds.max, IsNear(max, 1e-3f)) << json;
    }
}

TEST_F(ModelTest, MergesFixedColoursAndKeepsSlotsApart) {
    const MergedMesh merged = Merge(R"([{"box": 1}, {"box": 1, "color": "steel"}, {"sphere": 1, "shade": 0.5},
        {"color": "#FF0000", "parts": [{"box": 1}, {"box": 1, "slot": 1}]}])");
    // Five parts give three sections: slot 0, the fixed colours together, and slot 1, which stays
    // a slot even inside the red group.
    ASSERT_EQ(merged.sections.size(), 3U);
    EXPECT_FALSE(merged.sections[0].material);
    EXPECT_EQ(merged.sections[2].slot, 1U);
    const MergedMesh::Section& fixed = merged.sections[1];
    EXPECT_EQ(merged.mesh.vertices[merged.mesh.indices[fixed.firstIndex + fixed.indexCount - 1]].paint.color,
              Pixel::Straight(Colors::Red));
}

TEST_F(ModelTest, CopiesOfATemplateShareAModelWrittenInPlace) {
    const auto build = [] { return Build(R"({"MeshRenderer": {"model": {"box": 1}}})").GetComponent<MeshRenderer>(); };
    EXPECT_EQ(build()->model.get(), build()->model.get());
}

TEST_F(ModelTest, NamesTheFileAndThePlaceOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"box": 1}, {"box": [1, 0, 1]}]})", "Models/Bad.json: parts: 1: box"},
        {R"({"box": 1, "sphere": 1})", "only one shape"},
        {R"({"at": [0, 0, 0]})", "needs a shape"},
        {R"({"box": 1, "color": "stele"})", "stele"},
        {R"({"box": 1, "colour": "red"})", "colour: unknown field"},
        {R"({"box": 1, "mirror": "w"})", "mirror"},
        {R"({"box": 1, "step": [1, 0, 0]})", "repeat"},
        {R"({"extrude": [[0, 0], [1, 1]]})", "area"},
        {R"({"lathe": []})", "lathe"},
        {R"({"model": "Models/Bad"})", "refers to itself"},
    };
    for (const auto& [json, message] : cases) {
        // The cases share one name, which is how the last can refer to itself. Places count from
        // 0, so "parts: 1" is the second part.
        Assets::Override("Models/Bad.json", json);
        EXPECT_THAT([] { Assets::Load<Model>("Models/Bad"); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

TEST_F(ModelTest, SpritesKnowTheirSizeAndRasteriseAsLargeAsAsked) {
    Assets::Override("Sprites/Flag.svg", R"(<svg stroke-width="9" viewBox="0 0 40 20" data-border="1 2 3 4">
        <rect width="40" height="10" fill="#F00" fill-opacity="0.5"/></svg>)");
    const AssetRef<Sprite> sprite = Assets::Load<Sprite>("Sprites/Flag");
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    EXPECT_EQ(sprite->border.right, 3);

    const Texture& large = *sprite->TextureAt(3.5f);
    EXPECT_EQ(large.Size(), Vec2(160, 80));
    EXPECT_EQ(&large, sprite->TextureAt(2.5f).get());
    const Pixel top = large.At(150, 30);
    EXPECT_NEAR(top.a, 128, 1);
    // Colours are premultiplied, so full red at half opacity is about 128 in both channels. PNG
    // stores them straight, and the round trip below has to convert both ways.
    EXPECT_NEAR(top.r, top.a, 2);
    // The rectangle ends at row 10 * 4 = 40. A stroke of width 9 would reach 18 rows further, but
    // without a stroke colour none is painted.
    EXPECT_EQ(large.At(150, 50), Pixel());
    EXPECT_THAT(Texture::FromPng(large.ToPng())->At(150, 30), top);

    Assets::Override("Sprites/Cut.svg", R"(<svg width="8" height="8"><rect)");
    EXPECT_THAT([] { Assets::Load<Sprite>("Sprites/Cut"); }, ThrowsMessage<AssetError>(HasSubstr("Sprites/Cut.svg")));
}

}  // namespace
}  // namespace Cordial
