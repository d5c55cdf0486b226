/*
 * Checks the figures that the driver's Usage reports, by reading them before and after the
 * commands that should change them. Counts are compared exactly, times and memory only by bounds,
 * as those vary from run to run.
 */
#include "support/GameTest.h"

namespace Cordial {
namespace {

using Usage = GameTest;

TEST_F(Usage, CountsAndTimesOnlyTheStagesBuiltAheadAtAClear) {
    Launch({.level = 2});
    Play("advance");
    EXPECT_EQ(driver->Usage()["stageBuilds"].AsInteger(), 0);
    // With no build counted there is no time to report, so the field is null and not zero.
    EXPECT_TRUE(driver->Usage()["stageBuildMs"].IsNull());

    Play("drag 0 0; wait 1; press Retry; advance");
    EXPECT_EQ(driver->Usage()["stageBuilds"].AsInteger(), 0) << "a retry builds in place";

    Play("solve; advance");
    const Json usage = driver->Usage();
    EXPECT_EQ(usage["stageBuilds"].AsInteger(), 1);
    EXPECT_GT(usage["stageBuildMs"].AsNumber(), 0);
    Play("solve; advance");
    EXPECT_EQ(driver->Usage()["stageBuilds"].AsInteger(), 2);
}

TEST_F(Usage, ReportsMemoryObjectsAndTheLaunchOnceAFrameIsDrawn) {
    Launch();
    EXPECT_TRUE(driver->Usage()["launchMs"].IsNull());
    Play("advance; profile 0.05");
    const Json usage = driver->Usage();
    EXPECT_GT(usage["launchMs"].AsNumber(), 0);
    EXPECT_GT(usage["residentMb"].AsNumber(), 1);
    EXPECT_GE(usage["peakMb"].AsNumber(), usage["residentMb"].AsNumber());
    // Both sides are read with no command in between, so the number of objects cannot change.
    EXPECT_EQ(usage["objects"], driver->State()["objects"]);
    Play("wait 1");
    EXPECT_EQ(driver->Usage()["launchMs"], usage["launchMs"]) << "only the first frame counts";
}

}  // namespace
}  // namespace Cordial
