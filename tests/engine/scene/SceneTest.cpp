/*
 * Checks the life of scene objects, templates, events, routines and preferences in a runtime that
 * the tests tick by hand. Many tests hang a probe on an object; it writes each hook into a journal
 * held by the runtime and then runs a callback in which the test destroys or misuses something.
 * Taking the journal empties it, so a check covers only the hooks since the last look. The routine
 * tests use small coroutines that wait and then count or call back, and compare the result with
 * the ticks that have passed.
 */
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The gap in the values means that a name cannot be matched by its position alone.
enum class Mood { Calm, Cross = 7 };

struct Journal {
    std::vector<std::string> lines;
};

/// Writes each of its hooks into the journal, and then does what the test asks.
class Probe : public Component {
public:
    // The names under which templates set these fields. Friends and target are references, written
    // in JSON as paths to objects, which a clone has to remap.
    void Describe(Fields& fields) override {
        fields.Add("speed", speed).Add("mood", mood).Add("friends", friends).Add("target", target);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    float speed = 1;
    Mood mood = Mood::Calm;
    std::vector<Ref<Probe>> friends;
    Ref<SceneObject> target;
    Action<const std::string&> react;

private:
    void Note(const std::string& hook) {
        // The line is written first, since react may destroy this probe; nothing of the probe is
        // used after that call.
        Runtime::Get<Journal>().lines.push_back(Owner().name + "." + hook);
        if (react) {
            react(hook);
        }
    }
};

REGISTER_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    static Probe& AddProbe(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).AddComponent<Probe>();
    }
    static std::vector<std::string> TakeJournal() { return std::exchange(Runtime::Get<Journal>().lines, {}); }
};

TEST_F(SceneTest, HooksRunPhaseByPhaseInCreationOrder) {
    SceneObject& root = Build(R"({"name": "a", "Probe": {}, "children": [
        {"name": "b", "Probe": {}}, {"name": "asleep", "active": false, "Probe": {}}]})");
    // Awake and OnEnable run together, object by object, whereas each later phase goes through all
    // objects before the next begins. The inactive child gets no hook, not even at its end.
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Tick();
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                           "b.Update", "a.LateUpdate", "b.LateUpdate"));
    // With time standing still the next tick has no FixedUpdate. Switching b off gives it its
    // OnDisable now, so its end brings only OnDestroy.
    Time::SetScale(0);
    root.Child(0).SetActive(false);
    EXPECT_FALSE(root.Child(0).IsDoomed());
    root.Destroy();
    // It stands for the rest of the tick, with its children, and all of them are known to go.
    EXPECT_TRUE(root.Child(0).IsDoomed());
    Tick();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("b.OnDisable", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy", "b.OnDestroy"));
    EXPECT_EQ(Scene::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, AnObjectMayDestroyItsParentFromAnyOfItsHooks) {
    for (const std::string fatal :
         {"OnDisable", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDestroy"}) {
        SCOPED_TRACE(fatal);
        const Ref<SceneObject> parent = SceneObject::Create("parent");
        const Ref<Probe> probe = AddProbe("child", parent);
        probe->react = [&](const std::string& hook) {
            if (hook == fatal && parent) {
                parent->DestroyNow();
            }
        };
        // By the second call a hook may have destroyed the probe and emptied the Ref, so these
        // calls go through a plain reference.
        Probe& raw = *probe;
        // The first OnEnable ran inside AddProbe, before react was set; switching off and on lets
        // the callback see both hooks.
        raw.SetEnabled(false);
        raw.SetEnabled(true);
        Tick();
        if (fatal == "OnDestroy") {
            probe->Owner().DestroyNow();
        }
        EXPECT_FALSE(probe);
        EXPECT_EQ(Scene::Current().ObjectCount(), 0);
        EXPECT_EQ(std::ranges::count(TakeJournal(), "child.OnDestroy"), 1);
    }
}

TEST_F(SceneTest, AStaleRefStaysEmptyAndUsingItIsLoggedWithThePath) {
    const Ref<SceneObject> gone = SceneObject::Create("gone");
    gone->DestroyNow();
    AddProbe("user", &SceneObject::Create("stage")).react = [gone](const std::string& hook) {
        if (hook == "Update") {
            gone->SetActive(true);
        }
    };
    AddProbe("next");
    Tick();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("stage/user (Probe)")));
    EXPECT_THAT(TakeJournal(), testing::Contains("next.Update"));
}

TEST_F(SceneTest, PosesFollowTheirParentsInLeftHandedSpace) {
    SceneObject& parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
                                    "children": [{"position": [0, 0, 1]}]})");
    SceneObject& child = parent.Child(0);
    // The child's (0, 0, 1) doubles to (0, 0, 2), the turn about y takes it to (2, 0, 0), and the
    // parent's position makes it (3, 2, 3).
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 2, 3), 1e-5f));
    parent.SetLocalPosition({0, 0, 0});
    // Leaving the parent keeps the pose in the world, so the local values take over the parent's
    // turn and scale.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 0, 0), 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right, 1e-5f));

    EXPECT_THAT(EulerAngles(Euler(-30, 200, 45)), IsNear(Vec3(330, 200, 45), 1e-3f));
    // When looking straight down, turns about y and z share one axis; the whole turn is read back
    // as y.
    EXPECT_THAT(EulerAngles(Euler(90, 30, 0)), IsNear(Vec3(90, 30, 0), 1e-2f));
    // Turning about z first takes right to up, and x then takes up to forward. In the other order
    // it would end at up.
    EXPECT_THAT(Euler(90, 0, 90) * Axis::Right, IsNear(Axis::Forward, 1e-5f)) << "z turns before x";
}

TEST_F(SceneTest, ATemplateExtendsAnotherAndACloneRemapsItsReferences) {
    Assets::Override("Base.json", R"({"Probe": {"speed": 2, "mood": "Cross", "friends": ["Arm"]},
                                      "children": [{"name": "Arm", "Probe": {"target": ".."}}]})");
    // Children are matched by name, so this Arm adds its position to the one in Base and there is
    // one child, not two.
    auto& probe = *Build(R"({"extends": "Base", "Probe": {"speed": 3},
                             "children": [{"name": "Arm", "position": [1, 0, 0]}]})")
                       .GetComponent<Probe>();
    ASSERT_EQ(probe.Owner().ChildCount(), 1);
    EXPECT_EQ(probe.speed, 3);
    EXPECT_EQ(probe.mood, Mood::Cross);
    probe.target = SceneObject::Create("outsider");

    // The copy goes under its own original, and must not take itself along as a second child.
    const Probe& copy = Clone(probe, {.parent = &probe.Owner()});
    ASSERT_EQ(copy.Owner().ChildCount(), 1);
    EXPECT_EQ(&copy.friends.at(0)->Owner(), &copy.Owner().Child(0));
    EXPECT_EQ(copy.friends.at(0)->target.Get(), &copy.Owner());
    // The outsider is not part of what was cloned, so this reference stays, while those within the
    // tree lead to the copies.
    EXPECT_EQ(copy.target.Get(), probe.target.Get());
    EXPECT_EQ(copy.Owner().Child(0).LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(SceneTest, AWrongAssetNamesItsFileAndPlaceAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "Lid", "Probe": {"sped": 1}}]})", "Lid: Probe: sped: unknown field"},
        {R"({"Probe": {"friends": [".", "Nobody"]}})", "friends: 1: there is no object \"Nobody\""},
        {R"({"Probe": {"speed": "fast"}})", "speed: expected a number"},
        {R"({"Probe": {"mood": "Glad"}})", "none of Calm Cross"},
        {R"({"Prob": {}})", "Prob: there is no such component"},
        {R"({"position": [1, 2]})", "position: expected 3 numbers"},
        {R"({"layer": "Attic"})", "no layer \"Attic\""},
        {R"({"extends": "Missing"})", "Missing.json: there is no such file"},
        {R"({"extends": "Bad"})", "refers to itself"},
        {"{\n\"name\": }", "line 2"},
    };
    for (const auto& [json, message] : cases) {
        Restart();
        Assets::Override("Bad.json", json);
        EXPECT_THAT([] { Instantiate(*Assets::Load<Template>("Bad")); },
                    testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("Bad.json"), HasSubstr(message))));
        EXPECT_EQ(Scene::Current().ObjectCount(), 0);
    }
    EXPECT_FALSE(Assets::Find<Template>("../CMakePresets")) << "a name never leads out of the assets";
}

TEST_F(SceneTest, ALoadReplacesAllButKeptObjectsAndAFailedOneReplacesNothing) {
    Assets::Override("Scenes/Next.json", R"({"children": [{"name": "a", "Probe": {"target": "b"}}, {"name": "b"}]})");
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();

    const auto failed = Scene::Current().LoadInBackground("Nowhere");
    Tick(3);
    EXPECT_TRUE(failed->isDone);
    EXPECT_THAT(failed->error, HasSubstr("Scenes/Nowhere.json"));

    const auto load = Scene::Current().LoadInBackground("Next");
    // Holds the loaded scene back, so the old objects stay however many ticks pass; once this is
    // lifted, one tick makes the change.
    load->allowActivation = false;
    Tick(3);
    EXPECT_TRUE(old);
    load->allowActivation = true;
    Tick();
    EXPECT_TRUE(load->isDone && kept && !old);
    EXPECT_EQ(Scene::Current().FindComponent<Probe>()->target->name, "b");
}

TEST_F(SceneTest, ListenersMayChangeOrDestroyTheirEventDuringADispatch) {
    auto event = std::make_unique<Event<int>>();
    SceneObject& owner = SceneObject::Create("owner");
    std::string heard;
    ListenerId first{};
    ListenerId second{};
    // Changes the event from within its own dispatch. Listeners added here join from the next
    // Invoke on. The lambda still uses its captures after removing itself, so the dispatch has to
    // keep a running listener alive.
    first = event->AddListener([&](int) {
        event->RemoveListener(first);
        event->RemoveListener(second);
        event->AddListener([&](int) { event.reset(); });
        event->AddListener([&](int) { heard += "after its end"; });
        owner.DestroyNow();
        heard += "a";
    });
    second = event->AddListener([&](int) { heard += "removed"; });
    event->AddListener(owner, [&](int) { heard += "orphaned"; });
    event->AddListener([&](int value) { heard += std::to_string(value); });

    event->Invoke(1);
    // The last of the old listeners writes 2, then the first added one destroys the event in
    // mid-dispatch, and the second added one must not be reached.
    event->Invoke(2);
    EXPECT_EQ(heard, "a12");
}

// Has no end of its own and runs until it is stopped. The same wait is awaited again in each
// round, and count has to outlive the routine.
Routine Count(Wait wait, int* count) {
    while (true) {
        co_await wait;
        ++*count;
    }
}

Routine Then(Wait wait, Action<> action) {
    co_await wait;
    action();
}

// Takes what it waits for by value, because the coroutine outlives the call and a reference to a
// temporary would dangle after the first wait.
template <class Awaited>
Routine After(Awaited awaited, Action<> action) {
    co_await std::move(awaited);
    action();
}

TEST_F(SceneTest, EachWaitTakesItsOwnKindOfTime) {
    struct Case {
        Wait wait;
        int inASecond;
        int inAPausedSecond;
    };
    // A second has 60 ticks, so a wait of 0.25 seconds takes 15 and fits in 4 times. A pause stops
    // Seconds and the fixed step but not RealSeconds, and Seconds(0) still comes back each tick.
    const Case cases[] = {{NextFrame(), 60, 60},
                          {Seconds(0.25f), 4, 0},
                          {Seconds(0), 60, 60},
                          {RealSeconds(0.1f), 10, 10},
                          {EndOfFrame(), 60, 60},
                          {NextFixedUpdate(), 60, 0},
                          {Until([] { return Time::Scale() == 0; }), 0, 60}};
    for (const Case& each : cases) {
        Restart();
        int count = 0;
        AddProbe("host").StartRoutine(Count(each.wait, &count));
        RunFor(1);
        EXPECT_EQ(std::exchange(count, 0), each.inASecond);
        Time::SetScale(0);
        RunFor(1);
        EXPECT_EQ(count, each.inAPausedSecond);
    }
}

TEST_F(SceneTest, AFinishedRoutineCostsItsWaiterNoTick) {
    Probe& probe = AddProbe("host");
    std::vector<std::int64_t> ticks;
    const auto note = [&] { ticks.push_back(Time::Tick()); };
    probe.StartRoutine(After(After(Then(Seconds(0.5f), note), note), note));
    probe.StartRoutine(After(probe.StartRoutine(Then(Seconds(0.5f), note)), note));
    RunFor(1);
    // Half a second ends in tick 30. A routine goes on in the very tick in which the one it waits
    // for ends; a tick lost per level would give 31 and 32.
    EXPECT_THAT(ticks, ElementsAre(30, 30, 30, 30, 30));
}

Routine Ask(Reply<int, std::string> answer, Reply<> early, std::vector<std::string>* heard) {
    const auto [number, word] = co_await answer;
    heard->push_back(fmt::format("{} {} in tick {}", number, word, Time::Tick()));
    co_await early;
    heard->push_back("at once");
    co_await NextFrame();
    heard->push_back(fmt::format("then tick {}", Time::Tick()));
}

TEST_F(SceneTest, AReplyGoesOnWithItsRoutineInsideTheCallbacksCallAndOnlyOnce) {
    Probe& probe = AddProbe("host");
    std::vector<std::string> heard;
    const Reply<int, std::string> answer;
    const Reply<> early;
    // Answers before anyone waits. The reply has to remember it, so that the routine later passes
    // this co_await without a pause.
    early.Callback()();
    probe.StartRoutine(Ask(answer, early, &heard));
    Tick(2);
    EXPECT_THAT(heard, IsEmpty());

    // No tick lies between this call and the check, so the routine has to run on inside the call,
    // up to its next wait.
    answer.Callback()(7, "seven");
    EXPECT_THAT(heard, ElementsAre("7 seven in tick 2", "at once"));
    answer.Callback()(8, "eight");
    Tick(2);
    EXPECT_THAT(heard, ElementsAre("7 seven in tick 2", "at once", "then tick 3"));

    heard.clear();
    const Reply<int, std::string> stopped;
    probe.StartRoutine(Ask(stopped, early, &heard)).Stop();
    // The callbacks here outlive their routines, one of which was stopped and the other lost with
    // its runtime, and calling them must do nothing.
    stopped.Callback()(1, "stopped");
    const Reply<int, std::string> orphaned;
    AddProbe("gone").StartRoutine(Ask(orphaned, early, &heard));
    Restart();
    orphaned.Callback()(2, "after the runtime");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SceneTest, ARoutineMayEndItselfItsSiblingsOrItsOwner) {
    const Action<Probe&> endings[] = {
        [](Probe& probe) { probe.StopAllRoutines(); }, [](Probe& probe) { probe.SetEnabled(false); },
        [](Probe& probe) { probe.Owner().SetActive(false); }, [](Probe& probe) { probe.Owner().DestroyNow(); }};
    for (const auto& end : endings) {
        Probe& probe = AddProbe("host");
        int steps = 0;
        const auto captured = std::make_shared<int>();
        probe.StartRoutine(After(Then(NextFrame(),
                                      [&, captured] {
                                          // Stops the routine in the middle of its own step. The
                                          // step still runs to its end, so its captures must last
                                          // that long, but neither the outer routine nor the
                                          // sibling gets to count.
                                          end(probe);
                                          ++*captured;
                                      }),
                                 [&] { ++steps; }));
        probe.StartRoutine(Count(NextFrame(), &steps));
        Tick(3);
        EXPECT_EQ(steps, 0);
        EXPECT_EQ(*captured, 1);
        // Only the test's own copy is left, which shows that the stopped routine has let go of its
        // captures.
        EXPECT_EQ(captured.use_count(), 1);
    }
}

/// Stops the other routines of its probe, at once or a tick later, and then counts ticks.
Routine Outlast(Probe& probe, bool waitsFirst, int* count) {
    if (waitsFirst) {
        co_await NextFrame();
    }
    probe.StopOtherRoutines();
    co_await Count(NextFrame(), count);
}

TEST_F(SceneTest, ARoutineMayStopItsSiblingsAndGoOn) {
    struct Case {
        bool waitsFirst;
        bool isStartedBySibling;  ///< Which is stopped as well, though its step is still on.
    };
    for (const auto [waitsFirst, isStartedBySibling] : {Case{false, false}, {true, false}, {false, true}}) {
        Restart();
        Probe& probe = AddProbe("host");
        int others = 0;
        int outlasting = 0;
        probe.StartRoutine(Count(NextFrame(), &others));
        if (isStartedBySibling) {
            const auto start = [&] { probe.StartRoutine(Outlast(probe, false, &outlasting)); };
            // The stop hits the very routine that is running start, so the increment after it must
            // not follow.
            probe.StartRoutine(After(Then(NextFrame(), start), [&] { ++others; }));
        } else {
            probe.StartRoutine(Outlast(probe, waitsFirst, &outlasting));
        }
        Tick(4);
        const bool isLate = waitsFirst || isStartedBySibling;
        // The counting sibling was started first and gets tick 1 if the stop comes only then,
        // which leaves ticks 2 to 4 to the survivor. After a stop at once it counts nothing, and
        // the survivor counts all 4.
        EXPECT_EQ(others, isLate ? 1 : 0);
        EXPECT_EQ(outlasting, isLate ? 3 : 4);
    }
}

TEST_F(SceneTest, PreferencesSurviveARestartAndAGarbledFileIsKeptAside) {
    Preferences::Current().SetInt("Level", 4);
    Preferences::Current().SetFloat("Volume", 0.3f);
    Restart();
    EXPECT_EQ(Preferences::Current().GetInt("Level"), 4);
    // Compared without a tolerance, so the stored number has to keep enough digits to give the
    // same float back.
    EXPECT_EQ(Preferences::Current().GetFloat("Volume"), 0.3f);
    EXPECT_EQ(Preferences::Current().GetString("Level", "none"), "none");

    host.files->Write(host.dataFolder / Preferences::FileName, "{\"Lev");
    Restart();
    EXPECT_EQ(Preferences::Current().GetInt("Level", 1), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot read")));
    // The broken text is kept unchanged under a numbered name, while the preferences themselves
    // start again from their defaults.
    EXPECT_EQ(host.files->Read(host.dataFolder / "Preferences.json.unreadable-1"), "{\"Lev");
}

}  // namespace
}  // namespace Cordial
