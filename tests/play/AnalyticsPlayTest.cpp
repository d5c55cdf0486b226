/*
 * Plays the first level across two launches on the same data, then reads the recorded events back
 * to check their order and that four services each hear of the cleared level just once.
 */
#include "support/GameTest.h"
#include "support/JournalReader.h"

namespace Cordial {
namespace {

using AnalyticsPlay = GameTest;
using testing::Contains;

TEST_F(AnalyticsPlay, APlayedLevelIsInTheJournal) {
    Launch();
    Play("advance; solve; advance; down 1 1; up; wait 1; press Retry; advance");
    Launch();
    Play("advance; solve; advance");

    std::vector<std::string> events = Heard(dataFolder, "app");
    EXPECT_THAT(events, Contains(R"(PlayAgain {"StageID":"1"})"));
    // Comes after the check for PlayAgain, which carries no level name and would be erased here.
    std::erase_if(events, [](const std::string& event) { return event.find("Normal:000001") == std::string::npos; });
    EXPECT_THAT(events,
                testing::ElementsAre(R"(stage_first_start {"level_name":"Normal:000001"})",
                                     R"(stage_start {"level_name":"Normal:000001"})",
                                     R"(stage_first_end {"level_name":"Normal:000001","failure_count":0})",
                                     R"(stage_end {"level_name":"Normal:000001","success":1})",
                                     R"(post_score {"level_name":"Normal:000001","score":0,"continue_count":0})"));
    // The second launch solves a stage too, so a milestone sent again would be counted twice.
    for (const char* service : {"app", "attribution", "social", "engine"}) {
        EXPECT_THAT(Heard(dataFolder, service), Contains("stage_clear_001").Times(1)) << service;
    }
}

}  // namespace
}  // namespace Cordial
