/*
 * Checks that windows open one at a time, in the order they were asked for, and that nothing can
 * block the line. Openings are noted in a shared list of names, so each expectation reads as the
 * whole history so far. Plain owners ask and close by hand, while routines hold a turn that ends
 * with them.
 */
#include "engine/ui/WindowQueue.h"
#include "support/EngineTest.h"

namespace Cordial {

/// Runs a test's routines.
class TurnTaker : public Component {};

REGISTER_COMPONENT(TurnTaker);

namespace {

using testing::ElementsAre;

class WindowQueueTest : public EngineTest {
protected:
    /// Asks for a window that notes its opening.
    void Ask(const Object& owner, std::string name) {
        // The name is captured by value because the window may open long after this call has
        // returned.
        WindowQueue::Current().Open(owner, [this, name] { opened.push_back(name); });
    }

    std::vector<std::string> opened;
};

TEST_F(WindowQueueTest, AWindowOpensWhenTheOnesAskedForBeforeItHaveClosed) {
    WindowQueue& windows = WindowQueue::Current();
    const Object prompt;
    const Object result;
    Ask(prompt, "prompt");
    Ask(result, "result");
    Ask(prompt, "second prompt");
    EXPECT_THAT(opened, ElementsAre("prompt"));
    EXPECT_TRUE(windows.Has(result));

    windows.Close(result);  // Withdrawn before its turn.
    EXPECT_FALSE(windows.Has(result));
    // Ends only the window that stands. The same owner's second request stays in line and opens at
    // once.
    windows.Close(prompt);
    EXPECT_THAT(opened, ElementsAre("prompt", "second prompt"));
    windows.Close(prompt);
    EXPECT_FALSE(windows.Has(prompt));
    Ask(result, "result");
    EXPECT_THAT(opened, ElementsAre("prompt", "second prompt", "result"));
}

TEST_F(WindowQueueTest, EachOpeningIsHeardBeforeTheWindowOpens) {
    WindowQueue& windows = WindowQueue::Current();
    const Object player;
    // Writes into the same list as the windows do, which is what makes the order of the two
    // visible.
    windows.opening.AddListener(player, [this] { opened.emplace_back("heard"); });
    const Object prompt;
    Ask(prompt, "prompt");
    Ask(prompt, "second prompt");
    windows.Close(prompt);
    EXPECT_THAT(opened, ElementsAre("heard", "prompt", "heard", "second prompt"));
}

TEST_F(WindowQueueTest, OneThatClosesAtOnceFailsToOpenOrLosesItsOwnerHoldsNoOneBack) {
    WindowQueue& windows = WindowQueue::Current();
    const Object steady;
    auto gone = std::make_unique<Object>();
    auto never = std::make_unique<Object>();
    // The first closes itself while it is still opening and the second throws, yet the third opens
    // without a tick. The error is logged and does not reach the caller.
    windows.Open(steady, [&] { windows.Close(steady); });
    windows.Open(steady, [] { throw std::runtime_error("no panel"); });
    Ask(*gone, "gone");
    Ask(*never, "never");
    Ask(steady, "after");
    EXPECT_THAT(opened, ElementsAre("gone"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("no panel")));

    // One owner dies with its window open, the other while still waiting. A tick later the line
    // has moved past both.
    gone.reset();
    never.reset();
    Tick();
    EXPECT_THAT(opened, ElementsAre("gone", "after"));
}

/// Shows a window in its turn, notes its opening and holds it until the reply comes.
Routine ShowInTurn(std::string name, std::vector<std::string>* opened, Reply<> done) {
    // Lives in the routine's frame, so the turn is given up when the routine returns or is
    // stopped.
    const WindowTurn turn;
    co_await turn.Opened();
    opened->push_back(name);
    co_await done;
}

TEST_F(WindowQueueTest, ARoutinesTurnComesInTheCallThatFreesItAndEndsWithTheRoutine) {
    WindowQueue& windows = WindowQueue::Current();
    TurnTaker& taker = SceneObject::Create("taker").AddComponent<TurnTaker>();
    const Object prompt;
    Ask(prompt, "prompt");
    const Reply<> rewardDone;
    taker.StartRoutine(ShowInTurn("reward", &opened, rewardDone));
    const Object result;
    Ask(result, "result");
    Tick(3);
    EXPECT_THAT(opened, ElementsAre("prompt"));

    windows.Close(prompt);
    EXPECT_THAT(opened, ElementsAre("prompt", "reward"));
    // Resumes the routine within this very call. It ends, and the next window opens with no tick
    // in between.
    rewardDone.Callback()();
    EXPECT_THAT(opened, ElementsAre("prompt", "reward", "result"));

    // One whose routine is stopped before its turn, or while it stands, holds no one back.
    const RoutineHandle waiting = taker.StartRoutine(ShowInTurn("stopped", &opened, {}));
    Tick();
    waiting.Stop();
    Tick();
    windows.Close(result);
    const RoutineHandle standing = taker.StartRoutine(ShowInTurn("standing", &opened, {}));
    Tick();
    standing.Stop();
    Tick();
    Ask(result, "last");
    EXPECT_THAT(opened, ElementsAre("prompt", "reward", "result", "standing", "last"));
}

}  // namespace
}  // namespace Cordial
