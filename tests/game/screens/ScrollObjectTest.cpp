#include "game/screens/ScrollObject.h"

#include "support/GameTest.h"

#include "engine/scene/Template.h"

namespace Cordial {
namespace {

using ScrollObjectTest = GameTest;

TEST_F(ScrollObjectTest, FollowsAFingerInItsAreaResistsAtTheEndsAndCoasts) {
    Launch();
    // At two canvas units to the pixel, the area covers the pixels from 170 to 370 and from 380 to 580.
    const Template list(Json::Parse(R"({"Canvas": {}, "children": [
        {"name": "Area", "RectTransform": {"size": 400}, "ScrollObject": {"scrollRect": "List", "scrollAreaRect": "."},
         "children": [{"name": "List", "RectTransform": {}}]}]})"));
    ScrollObject& scroller = *Instantiate(list).GetComponentInChildren<ScrollObject>();
    scroller.Init(0, 1200, {});
    scroller.SetScrollable(true);
    scroller.SetInteractable(true);

    Play("down 500 900; move 500 800");
    EXPECT_EQ(scroller.GetScrollPos(), 0);
    Play("up; down 270 480; move 270 430; wait 0.3");
    EXPECT_NEAR(scroller.GetScrollPos(), -20, 0.01);
    Play("up; wait 0.2");
    EXPECT_EQ(scroller.GetScrollPos(), 0);

    Play("down 270 480; move 270 510; move 270 540; up");
    const float released = scroller.GetScrollPos();
    Play("wait 2");
    const float rested = scroller.GetScrollPos();
    EXPECT_GT(rested, released + 100);
    Play("wait 1");
    EXPECT_EQ(scroller.GetScrollPos(), rested);

    // Twice as large, the window shows a canvas unit to the pixel.
    Play("resize 1080 1920; down 540 960; move 540 990");
    EXPECT_NEAR(scroller.GetScrollPos(), rested + 30, 0.01);
}

}  // namespace
}  // namespace Cordial
