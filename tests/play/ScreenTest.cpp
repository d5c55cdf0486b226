#include "engine/render/Texture.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

using Screen = GameTest;

TEST_F(Screen, AResizedWindowShowsTheStageAsALaunchAtItsNewSizeDoes) {
    struct Case {
        const char* stage;
        glm::ivec2 from;
        glm::ivec2 to;
    };
    for (const auto [stage, from, to] :
         {Case{"004-full-strip", {540, 960}, {400, 900}}, Case{"009-prime-time", {400, 900}, {768, 1024}}}) {
        SCOPED_TRACE(fmt::format("{} from {}x{} to {}x{}", stage, from.x, from.y, to.x, to.y));
        const auto standing = [&](glm::ivec2 size, const std::string& script) {
            Launch({.game = {.width = size.x, .height = size.y}, .level = 45, .stage = stage});
            Play(script);
            Json state = driver->State();
            Json shown = Json::Object();
            for (const char* field : {"camera", "plugs", "sockets", "things", "buttons"}) {
                shown.Set(field, state[field]);
            }
            return shown;
        };
        const Json launched = standing(to, "advance; wait 1");
        const Json resized = standing(from, fmt::format("advance; resize {} {}; wait 1", to.x, to.y));
        EXPECT_EQ(resized.Dump(), launched.Dump());

        const Platform::Path picture = dataFolder.Location() / "resized.png";
        Play("shot " + picture.string());
        const auto drawn = Texture::FromPng(Present(Platform::Files().Read(picture)));
        EXPECT_EQ(glm::ivec2(drawn->Size()), to);
    }
}

TEST_F(Screen, RefusesToResizeToASizeThatCannotBeDrawn) {
    Launch();
    for (const char* size : {"0 960", "540 -1", "540 9000", "540"}) {
        EXPECT_FALSE(driver->Execute(fmt::format("resize {}", size))["ok"].AsBool()) << size;
    }
}

}  // namespace
}  // namespace Cordial
