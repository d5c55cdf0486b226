/*
 * Plays a first launch through its consent prompt, and a launch at the level that asks for a
 * rating, reading the analytics log back from the data folder to tell what has been reported.
 */
#include "support/GameTest.h"

namespace Cordial {
namespace {

class FirstLaunch : public GameTest {
protected:
    // When the read yields nothing this gives an empty string, so no log and an empty log compare
    // alike.
    std::string AnalyticsLog() const {
        return Platform::Files().Read(dataFolder.Location() / "analytics.jsonl").value_or("");
    }
};

TEST_F(FirstLaunch, NothingIsReportedBeforeAcceptAndASlowReaderStillGetsTheConfiguredGame) {
    Launch();
    Play("wait 60; down 5 5; up; wait 1");
    EXPECT_EQ(AnalyticsLog(), "");
    EXPECT_TRUE(driver->State()["stage"].IsNull());

    Play("press Accept; advance");
    EXPECT_NE(AnalyticsLog(), "");
    EXPECT_TRUE(log.Contains("current stage pattern: V1.9-A"));

    // Nothing is pressed this time, so reaching Ready shows that the earlier acceptance was kept.
    Launch();
    Play("until gameState Ready; wait 1");
    EXPECT_FALSE(Shows("Accept"));
}

TEST_F(FirstLaunch, TheRatingIsAskedAtItsLevelAndAnAnswerLetsPlayGoOn) {
    Launch({.level = 13});
    Play("advance; solve; until gameState Ready; wait 2");
    ASSERT_TRUE(Shows("How do you like Cordial?"));
    const Vec2 star = Scene::Current().FindObject("Star5")->Position();
    Play(fmt::format("down {} {}; up; wait 0.5", star.x, star.y));
    EXPECT_FALSE(Shows("How do you like Cordial?"));
    EXPECT_THAT(AnalyticsLog(), testing::HasSubstr("post_rate_score"));
    Play("solve");
}

}  // namespace
}  // namespace Cordial
