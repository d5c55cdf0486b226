/*
 * Checks how progress values are joined into one stored string, how date stamps turn into time
 * spans, and how angles are brought into half a turn either way. The store is a singleton over the
 * encrypted preferences, so the tests write through it and read the raw string back beside it.
 */
#include "framework/storage/PlayerPrefs.h"
#include "game/progress/VNDataManager.h"
#include "game/progress/VNUtils.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

using ProgressStore = EngineTest;
using testing::ElementsAre;
constexpr auto Item = VNDataManager::DataType::RaceStartLevel;

std::string Stored() {
    return RoverAvizuv::IOUtility::PlayerPrefs::LoadEncryptedString("RaceStartLevel");
}

TEST_F(ProgressStore, ValuesAreJoinedUnderTheItemsNameAndKeepTheirPositions) {
    VNDataManager& store = VNDataManager::Instance();
    EXPECT_EQ(store.LoadDataIntByIndex(Item, 0, 7), 7);
    store.SaveData(Item, std::array{10, 20});
    EXPECT_EQ(Stored(), "10.20");
    // Two values are stored and three asked for, so the default 7 fills the third place.
    EXPECT_THAT(store.LoadDataInt(Item, 3, 7), ElementsAre(10, 20, 7));

    store.SaveData(Item, "a");
    // Writing position 3 of a one-value list fills positions 1 and 2 with the empty filler, giving
    // "a...x". The next write replaces position 0 alone.
    store.SaveDataByIndex(Item, 3, "x", "");
    store.SaveDataByIndex(Item, 0, "y", "");
    EXPECT_EQ(Stored(), "y...x");
    // The default stands in for a missing position, not for an empty one. Likewise "y" is present
    // but no number, so it reads as 0 and not as 7.
    EXPECT_THAT(store.LoadDataStr(Item, 2, "d"), ElementsAre("y", ""));
    EXPECT_EQ(store.LoadDataIntByIndex(Item, 0, 7), 0);

    store.SaveData(Item, std::vector<int>());
    EXPECT_THAT(store.LoadDataStr(Item), testing::IsEmpty());
}

TEST_F(ProgressStore, StampsAreMeasuredFromNowUnlessTheyAreNoDate) {
    using namespace std::chrono_literals;
    Runtime::Host().clock = std::make_shared<Platform::VirtualClock>(std::chrono::local_days(2030y / 3 / 1) + 30min);
    EXPECT_EQ(VNUtils::GetCurrentDateSecLong(), 20300301003000);
    // The clock stands at half past midnight on 1 March, and 2030 has no 29 February, so 23:30 on
    // the 28th is one hour back. The flag turns the sign round.
    EXPECT_EQ(VNUtils::GetCurrentTimeSpan(20300228233000, false), 1h);
    EXPECT_EQ(VNUtils::GetCurrentTimeSpan(20300228233000, true), -1h);
    // Zero, a negative number, 30 February and a stamp with too many digits give no span at all,
    // rather than a span of zero.
    for (const std::int64_t stamp : {0LL, -1LL, 20300230000000LL, 920300101000000LL}) {
        EXPECT_FALSE(VNUtils::GetCurrentTimeSpan(stamp, false)) << stamp;
    }
}

TEST_F(ProgressStore, AnglesKeepTheirSignAtHalfATurn) {
    // One full turn is added or taken: 540 gives 180, -190 gives 170 and -540 gives -180. Both 180
    // and -180 are kept as they are.
    EXPECT_EQ(VNUtils::ToRange180(Vec3(540, -190, -540)), Vec3(180, 170, -180));
}

}  // namespace
}  // namespace Cordial
