/*
 * Covers the small value types, text and random helpers, and containers that the game code builds
 * on. The cases need no scene; they call the functions directly and compare results, exceptions
 * and the number of logged errors. Tables of input and expected text sit at the edges where a rule
 * changes, such as a group's bound or a missing unit.
 */
#include "engine/assets/Fields.h"
#include "framework/collections/ObjectPool.h"
#include "framework/collections/PriorityQueue.h"
#include "framework/values/Attributes.h"
#include "framework/values/Calculator.h"
#include "framework/values/EnumerableExtensions.h"
#include "framework/values/Ternary.h"
#include "framework/values/UnityTimeSpan.h"
#include "support/EngineTest.h"

namespace Cordial::RoverAvizuv {
namespace {

using namespace Collections;
using namespace EnumerableExtensions;
using testing::ElementsAre;
using testing::SizeIs;

using ValuesTest = EngineTest;

// Conversion goes both ways: 1.5 hours become 90 minutes, and 300 seconds become 5 minutes, while
// 100 seconds and 24 hours are left as they are. Case, outer blanks and a closing dot do not
// matter.
TEST_F(ValuesTest, TimeSpansAreReadAndSaidInTheProperUnit) {
    for (const auto& [text, proper] : {std::pair{"90 min", "90.00m"},
                                       {" 1.5 Hours. ", "90.00m"},
                                       {"14d", "2.00w"},
                                       {"-3d", "-3.00d"},
                                       {"100s", "100.00s"},
                                       {"300secs", "5.00m"},
                                       {"24h", "24.00h"},
                                       {"0", "0.00ms"}}) {
        UnityTimeSpan span = UnityTimeSpan::Parse(text);
        span.ConvertToProperTimeUnit(true);
        EXPECT_EQ(span.ToString(), proper);
    }
    // A number needs a unit, so 10 is refused; the bare 0 above is the exception.
    for (const char* text : {"", "abc", "10", "5 years", "1.2.3s", "-s"}) {
        EXPECT_THROW(UnityTimeSpan::Parse(text), FormatError) << text;
    }
    // The decimals are cut, not rounded: 1234.567 would otherwise end in .57.
    EXPECT_EQ(UnityTimeSpan::CreateFromTotalSeconds(1234.567f).ToString(), "1,234.56s");

    UnityTimeSpan saved;
    FromJson(ToJson(UnityTimeSpan::Parse("1h")), saved);
    // The comparison is by duration, so 1h equals 60m although the units differ.
    EXPECT_TRUE(Calculator::Calculate(saved, Calculator::CompareOperation::Equal, UnityTimeSpan::Parse("60m")));
    EXPECT_TRUE(Calculator::Calculate(saved, Calculator::CompareOperation::Less, UnityTimeSpan::OneYear));
}

TEST_F(ValuesTest, UndefinedSpreadsThroughTernaryLogic) {
    using namespace TernaryExtensions;
    using enum Ternary;
    // An undefined operand wins even where the other would settle the result: False and Undefined
    // gives Undefined, not False.
    EXPECT_THAT(
        (std::array{And(False, Undefined), Or(True, Undefined), Or(False, True), Or(False, False), Xor(True, True)}),
        ElementsAre(Undefined, Undefined, True, False, False));
    EXPECT_THROW(Value(Undefined), std::logic_error);
}

TEST_F(ValuesTest, AttributeOfABaseCountsOnlyWhenInherited) {
    const MemberInfo base{"speed", {Min{1}}};
    // Holds a pointer to base, which therefore has to be declared first and outlive it.
    const MemberInfo derived{"speed", {Label{"Speed"}}, &base};
    EXPECT_TRUE(ReflectionExtensions::HasCustomAttribute<Min>(derived, true));
    EXPECT_FALSE(ReflectionExtensions::HasCustomAttribute<Min>(derived, false));
}

TEST_F(ValuesTest, RandomIndexFollowsThePositiveRates) {
    std::array<int, 4> picks{};
    for (int draw = 0; draw < 4000; ++draw) {
        // Negative rates count as 0, which leaves 1 and 3 of 4: about 1000 and 3000 of the 4000
        // draws. The margin of 120 is over four standard deviations of some 27. A result of -1
        // would make at() throw.
        ++picks.at(GetRandomIndex<int>({0, 1, -5, 3}));
    }
    EXPECT_EQ(picks[0] + picks[2], 0);
    EXPECT_NEAR(picks[1], 1000, 120);
    EXPECT_EQ(GetRandomIndex<float>({0, -1}), -1);

    // A generator whose state is nearly all zero draws exactly 0.
    std::stringstream state;
    // One number for each state word and one for the position, in the text form that the generator
    // reads. This spoils the shared generator, so it comes after the draws that need chance.
    std::fill_n(std::ostream_iterator<int>(state, " "), std::mt19937::state_size + 1, 0);
    state >> Random::Shared().Generator();
    ASSERT_EQ(Random::Shared().Value(), 0);
    // A draw of 0 must still skip the places with rate 0; a search that stops at the first sum not
    // below the draw would return 0.
    EXPECT_EQ(GetRandomIndex<float>({0, 0, 5}), 2);
}

TEST_F(ValuesTest, GroupsAreNamedByTheirBounds) {
    // Upper bounds are inclusive, so 10 is in the first group and the next begins at 11.
    // Fractional groups begin at the previous bound itself, as in 0.5~2.
    for (const auto& [score, name] : {std::pair{10, "0~10"}, {11, "11~20"}, {55, "21~"}}) {
        EXPECT_EQ(GetGroupName({10, 20}, score), name);
    }
    EXPECT_EQ(GetGroupName({0.5f, 2.0f}, 1.0f), "0.5~2");
    EXPECT_TRUE(IsValidGroups<int>({0, 2}));
    // Bounds must not be negative and must rise strictly. Each call returns false, so || evaluates
    // all three, and each logs an error.
    EXPECT_FALSE(IsValidGroups<int>({-1, 2}) || IsValidGroups<int>({2, 2}) || IsValidGroups<int>({2, 1}));
    EXPECT_THAT(log.TakeErrors(), SizeIs(3));
}

TEST_F(ValuesTest, HeapGivesTheGreatestFirstAndEqualsInItsOwnOrder) {
    // Starts with room for one, so the five entries also make it grow.
    PriorityQueue<PriorityAction> queue(1);
    std::string order;
    for (const auto& [priority, letter] : {std::pair{1, 'a'}, {1, 'b'}, {5, 'c'}, {1, 'd'}, {3, 'e'}}) {
        queue.Enqueue(PriorityAction::Create(priority, [&order, letter] { order += letter; }));
    }
    while (queue.Any()) {
        queue.Dequeue().Invoke();
    }
    // Equal priorities do not leave in order of arrival: a, b and d come out as d, a, b. A binary
    // heap that swaps only for a strictly greater priority gives just this, because the last entry
    // moves to the top after each removal.
    EXPECT_EQ(order, "cedab");
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
    // The failed Dequeue must not push the count below 0.
    EXPECT_EQ(queue.Count(), 0);
}

TEST_F(ValuesTest, ArrayListShiftsAndRejectsBadPositions) {
    ArrayList<int> list(2);
    EXPECT_THROW(list.EraseLast(), std::out_of_range);
    for (const int value : {1, 2, 3}) {
        // Inserting at the front gives 3, 2, 1 and exceeds the initial 2 places; erasing position
        // 1 then leaves 3, 1.
        list.Insert(0, value);
    }
    list.Erase(1);
    EXPECT_THROW(list.Insert(-1, 0), std::out_of_range);
    EXPECT_THROW(list[4], std::out_of_range);
    EXPECT_THROW(ArrayList<int>(0).InsertLast(1), std::out_of_range);
    std::vector<int> left;
    for (const int value : list) {
        left.push_back(value);
    }
    EXPECT_THAT(left, ElementsAre(3, 1));
}

TEST_F(ValuesTest, ElementReleasedTwiceIsLentOutOnce) {
    UI::ObjectPool<std::string> pool;
    std::string& first = pool.Get();
    std::string& second = pool.Get();
    // The last release of first comes after second, so comparing with the latest returned element
    // alone would miss it. Both repeats are logged and ignored.
    for (std::string* element : {&first, &first, &second, &first}) {
        pool.Release(*element);
    }
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
    // Two elements are reused and one is made. Had a repeat been accepted, two of the pointers
    // would be equal.
    EXPECT_EQ(std::set({&pool.Get(), &pool.Get(), &pool.Get()}).size(), 3U);
    EXPECT_EQ(pool.CountAll(), 3);
}

}  // namespace

}  // namespace Cordial::RoverAvizuv
